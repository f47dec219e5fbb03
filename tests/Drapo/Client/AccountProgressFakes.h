#pragma once

// The account flows' fakes, shared by the tests of both transports: a logger provider that keeps
// every line, a token store in memory, a scripted player (every dialog, pop-up, sign-out and
// reboot as a name, each dialog answering the next scripted Firebase token) and the locator that
// hands them out.

#include "Drapo/Client/Dependencies/ISharedServiceLocator.h"
#include "Framework/Logger/ILoggerProvider.h"
#include "Platform/Tasks/Task.h"
#include "Support/Fakes/Client/FakeSharedServiceLocator.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ClientTests
{

namespace Dependencies = Drapo::Client::Dependencies;
using Drapo::Client::Dependencies::NewGameSocialProgressConnectionOpportunity;

// Every line of every category, as "<level>: <text>".
class CapturingLoggerProvider final : public Framework::Logger::ILoggerProvider
{
public:
    class Logger final : public Framework::Logger::ILeveledLogger
    {
    public:
        explicit Logger(std::vector<std::string>& lines) : _lines(lines) {}
        using ILeveledLogger::Log;
        void Log(Framework::Logger::LogLevel level, const Framework::Logger::EventId&, const Formatter& formatter,
                 const std::exception_ptr& exception) override
        {
            _lines.push_back(std::to_string(static_cast<int>(level)) + ": " + formatter(exception));
        }
        bool IsEnabled(Framework::Logger::LogLevel) const override { return true; }
        std::shared_ptr<Platform::IDisposable> BeginScope(std::string_view) override { return nullptr; }

    private:
        std::vector<std::string>& _lines;
    };

    std::shared_ptr<Framework::Logger::ILeveledLogger> CreateLogger(const std::string& category) override
    {
        categories.push_back(category);
        return std::make_shared<Logger>(lines);
    }
    void Dispose() override {}

    bool Has(Framework::Logger::LogLevel level, const std::string& text) const
    {
        return std::find(lines.begin(), lines.end(), std::to_string(static_cast<int>(level)) + ": " + text) !=
               lines.end();
    }

    std::vector<std::string> lines;
    std::vector<std::string> categories;
};

class MemoryTokenStorage final : public Dependencies::ITokenStorage
{
public:
    Platform::Task<std::optional<std::string>> LoadServerAccessToken(std::string url) override
    {
        calls.push_back("load");
        auto found = tokens.find(url);
        co_return found == tokens.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    Platform::Task<> CopyLegacyServerAccessTokenToReinstallProofStorage(std::string) override
    {
        calls.push_back("copy");
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> SaveServerAccessToken(std::string url, std::string token) override
    {
        calls.push_back("save");
        tokens[url] = token;
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> DeleteServerAccessToken(std::string url) override
    {
        calls.push_back("delete");
        tokens.erase(url);
        return Platform::Task<>::CompletedTask();
    }
    std::map<std::string, std::string> tokens;
    std::vector<std::string> calls;
};

// What the player sees and does, in order: every dialog, pop-up, sign-out and reboot as a name;
// each dialog answers the next scripted token (none: the player goes on as a guest).
class ScriptedPlayer final : public Dependencies::IDoomsdayScreens,
                             public Dependencies::IFeatureFlags,
                             public Dependencies::IConnectSocialAccountProgressDialogs,
                             public Dependencies::IApplicationReboot,
                             public Dependencies::ISocialAccounts,
                             public Dependencies::ISaveProgressErrorPopups,
                             public Dependencies::ILoadProgressErrorPopups,
                             public Dependencies::IAccountProgressInformationalPopups
{
public:
    Platform::Task<> ShowAccessTokenIsInvalid() override { return Seen("invalid token screen"); }
    NewGameSocialProgressConnectionOpportunity WhenConnectSocialProgressForNewGame() const override { return when; }
    Platform::Task<std::optional<std::string>> ShowDuringBoot() override { return Ask("boot dialog"); }
    Platform::Task<std::optional<std::string>> ShowAfterTutorial() override { return Ask("tutorial dialog"); }
    Platform::Task<std::optional<std::string>> ShowAfterAchievement() override { return Ask("achievement dialog"); }
    Platform::Task<> RebootAsync() override { return Seen("reboot"); }
    Platform::Task<> SignOutFromAll() override { return Seen("sign-out"); }
    Platform::Task<> SpecifiedAccountAlreadyHasProgress() override { return Seen("has progress popup"); }
    Platform::Task<> FailedToVerifyAccount() override { return Seen("verify failed popup"); }
    Platform::Task<> SpecifiedAccountDoesNotHaveProgress() override { return Seen("no progress popup"); }
    Platform::Task<> ProgressLoadedAppWillReboot() override { return Seen("loaded popup"); }
    Platform::Task<> ProgressSaved() override { return Seen("saved popup"); }
    Platform::Task<> AccountConnected() override { return Seen("connected popup"); }

    NewGameSocialProgressConnectionOpportunity when = NewGameSocialProgressConnectionOpportunity::AfterTutorial;
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> seen;

private:
    Platform::Task<> Seen(std::string what)
    {
        seen.push_back(std::move(what));
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<std::optional<std::string>> Ask(std::string what)
    {
        seen.push_back(std::move(what));
        std::optional<std::string> answer;
        if (!answers.empty())
        {
            answer = answers.front();
            answers.pop_front();
        }
        co_return answer;
    }
};

// The shared locator with the account flows' services: one scripted player for every dialog and
// switch, a memory token store and a capturing logger.
class AccountLocator final : public Support::Fakes::FakeSharedServiceLocator
{
public:
    AccountLocator()
    {
        loggerProvider = log;
        tokenStorage = storage;
        doomsdayScreens = player;
        featureFlags = player;
        connectSocialAccountProgressDialogs = player;
        applicationReboot = player;
        socialAccounts = player;
        saveProgressErrorPopups = player;
        loadProgressErrorPopups = player;
        accountProgressInformationalPopups = player;
    }

    std::shared_ptr<CapturingLoggerProvider> log = std::make_shared<CapturingLoggerProvider>();
    std::shared_ptr<MemoryTokenStorage> storage = std::make_shared<MemoryTokenStorage>();
    std::shared_ptr<ScriptedPlayer> player = std::make_shared<ScriptedPlayer>();
};

} // namespace ClientTests
