/*
 * Tests how a newer localization sheet is fetched, first with a scripted sender and then against
 * an in-process server over real HTTP. A remote-configuration model goes into the config through
 * UpdateModel, the config compares its version with the one in local storage, and the initializer
 * downloads only when the sheet is out of date. A good sheet changes the texts and the stored
 * version together, and a failed one changes neither. UpdateModel has to come before Initialize,
 * because a config without a model reports nothing to download.
 */
#include "LocalizationTestSupport.h"

#include "Framework/Core/Web/WebRequest.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonRecord.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "RemoteConfigDocument.h"
#include "Services/Localization/GlossoLocalizationInitializer.h"
#include "Services/Localization/LocalizationConfig.h"
#include "SheetSwitches.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>

namespace
{

using Framework::Localization::GlossoLocalizationInitializer;
using Framework::Localization::LocalizationConfig;
using Framework::Localization::LocalizationConfigModel;
using Framework::Storage::LocalStorageKeys;

constexpr const char* LoadingError = "GlossoLocalizationInitializer: Error occured during the localization loading";

class LocalizationSheetTest : public Support::LocalizationTest
{
protected:
    // The base fixture's constructor has already opened PlayerPrefs when this member is built, so
    // the storage works on the test's own data folder.
    std::shared_ptr<Framework::Storage::PlayerPrefsStorage> storage =
        std::make_shared<Framework::Storage::PlayerPrefsStorage>(Platform::DefaultLoggerShared());

    // Every call gives a config without a model over the same storage, so only the stored version
    // carries over from one config to the next, as it would between two starts.
    std::shared_ptr<LocalizationConfig> MakeConfig()
    {
        return std::make_shared<LocalizationConfig>(storage, "https://content.example/");
    }
    std::optional<int32_t> Stored() { return storage->LoadInt(LocalStorageKeys::Ints::LocalizationConfigVersion); }
    // Passing no value removes the stored version, which lets a table row start from "none" even
    // after an earlier row has saved a number.
    void Store(std::optional<int32_t> version)
    {
        storage->SaveIntOrDelete(LocalStorageKeys::Ints::LocalizationConfigVersion, version);
    }
};

TEST_F(LocalizationSheetTest, TheSheetIsOutOfDateWhenTheRemoteVersionIsNewerOrEitherIsMissing)
{
    struct Case
    {
        std::optional<int32_t> stored;
        std::optional<int32_t> remote;
        bool deprecated;
        std::optional<int32_t> storedAfterUpdate;
    };
    // With 7 stored and 6 remote nothing is due, yet SetUpdated still writes 6, so the stored
    // number can go down. With 5 stored and no remote version a download is due, but there is
    // nothing to write and 5 stays. The row with -2 and -1 shows that negative numbers compare as
    // ordinary versions and do not mean "missing".
    const Case cases[] = {
        {5, 5, false, 5},
        {5, 6, true, 6},
        {7, 6, false, 6},
        {std::nullopt, 3, true, 3},
        {5, std::nullopt, true, 5},
        {std::nullopt, std::nullopt, true, std::nullopt},
        {-2, -1, true, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE("stored " + (c.stored ? std::to_string(*c.stored) : std::string("none")) + ", remote " +
                     (c.remote ? std::to_string(*c.remote) : std::string("none")));
        Store(c.stored);
        // The config is made after the version is stored, so a row holds whether the config reads
        // storage when it is built or later.
        auto config = MakeConfig();
        config->UpdateModel(LocalizationConfigModel{"https://sheets.example/v.txt", c.remote});
        EXPECT_EQ(config->IsDeprecated(), c.deprecated);
        EXPECT_EQ(config->Url(), "https://sheets.example/v.txt");
        EXPECT_EQ(config->RemoteConfigLocalizationVersion(), c.remote);
        config->SetUpdated();
        // This must hold for the rows without a remote version too. Comparing versions alone would
        // still call those out of date, so the config has to remember that the update was made.
        EXPECT_FALSE(config->IsDeprecated());
        EXPECT_EQ(Stored(), c.storedAfterUpdate) << "SetUpdated stores the remote version when there is one";
    }

    auto config = MakeConfig();
    EXPECT_EQ(config->RemoteConfigKey(), "localization_version");
    EXPECT_FALSE(config->IsDeprecated()) << "no model yet: nothing to download";
    EXPECT_EQ(config->Url(), "");
    // Without an address in the model, the default sheet's path is appended to the content host
    // given to the constructor. The config in the last check is built without a host and falls
    // back to the local one.
    config->UpdateModel(LocalizationConfigModel{std::nullopt, 9});
    EXPECT_EQ(config->Url(), "https://content.example/localization/default.txt");
    EXPECT_EQ(LocalizationConfig(storage).DefaultDataUrl(), "http://127.0.0.1:5000/localization/default.txt");
}

// A GET that answers from a script and records what it was asked.
struct ScriptedGet
{
    struct Call
    {
        std::string address;
        Platform::TimeSpan timeout;
    };
    std::vector<Call> calls;
    // Looked up at each call and not when Send is called, so a test can change the answer between
    // two runs of the same initializer.
    std::function<Platform::Task<std::string>()> answer = [] { return Platform::Task<std::string>::FromResult(""); };

    // The returned function keeps a pointer to this object, so the script must outlive the
    // initializer and stay where it is. The tests declare it first for that reason.
    GlossoLocalizationInitializer::SendGet Send()
    {
        return [this](std::string address, Platform::TimeSpan timeout)
        {
            calls.push_back({std::move(address), timeout});
            return answer();
        };
    }
};

TEST_F(LocalizationSheetTest, TheInitializerDownloadsOnlyAnOutOfDateSheetAndKeepsEverythingWhenItFails)
{
    // Turns an exception into an answer that makes a new failed task on each call. The inner
    // lambda copies the exception pointer because the parameter is gone by the time it runs.
    auto fail = [](std::exception_ptr e) { return [e] { return Platform::Task<std::string>::FromException(e); }; };
    struct Case
    {
        const char* name;
        std::function<Platform::Task<std::string>()> answer;
    };
    // The first two answers fail the task itself. The last two complete successfully with text
    // that is no usable sheet, so the initializer has to judge the content as well. The truncated
    // sheet opens a quote and never closes it, and its "Hi" must not replace "Hello".
    const Case failures[] = {
        {"an error status", fail(std::make_exception_ptr(
                                Framework::Core::Web::WebRequestException("HTTP/1.1 404 Not Found", 404, "{}")))},
        {"a time-out", fail(std::make_exception_ptr(Platform::TimeoutException("no reply")))},
        {"an error page answered with 200",
         [] { return Platform::Task<std::string>::FromResult("<html><body>502 Bad Gateway</body></html>"); }},
        {"a truncated sheet", [] { return Platform::Task<std::string>::FromResult("Key,English\nGreeting,\"Hi"); }},
    };
    ScriptedGet get;
    Store(4);
    auto config = MakeConfig();
    GlossoLocalizationInitializer initializer(service, config, Platform::DefaultLoggerShared(), get.Send());

    // Stored 4 equals remote 4, so the sender must not be called at all.
    config->UpdateModel(LocalizationConfigModel{"https://sheets.example/v4.txt", 4});
    EXPECT_TRUE(initializer.Initialize().IsCompletedSuccessfully());
    EXPECT_TRUE(get.calls.empty()) << "the sheet on the device is current";

    // Remote 5 is now above stored 4. Each failure leaves 4 in place, so every pass of the loop is
    // out of date again and sends one more request, which gives the four calls counted after it.
    config->UpdateModel(LocalizationConfigModel{"https://sheets.example/v5.txt", 5});
    for (const auto& c : failures)
    {
        SCOPED_TRACE(c.name);
        // The log keeps the errors of the earlier passes, so the check is on the increase and not
        // on the total.
        const int before = CountErrors(LoadingError);
        get.answer = c.answer;
        EXPECT_TRUE(initializer.Initialize().IsCompletedSuccessfully()) << "the step never fails";
        EXPECT_EQ(CountErrors(LoadingError), before + 1);
        EXPECT_EQ(service->GetLocalization("Greeting"), "Hello");
        EXPECT_EQ(Stored(), 4);
        EXPECT_TRUE(config->IsDeprecated()) << "the next start tries again";
    }
    // An ASSERT, because the next checks index into the calls and would read past an empty vector
    // if the test went on.
    ASSERT_EQ(get.calls.size(), std::size(failures));
    EXPECT_EQ(get.calls[0].address, "https://sheets.example/v5.txt");
    // The initializer above was built without a time-out, so this is its default.
    EXPECT_EQ(get.calls[0].timeout, Platform::TimeSpan::FromSeconds(10));

    // The same initializer and config recover after four failures once a readable sheet arrives:
    // the text changes and the stored version goes from 4 to 5.
    get.answer = [] { return Platform::Task<std::string>::FromResult("Key,English\nGreeting,Hi there\n"); };
    EXPECT_TRUE(initializer.Initialize().IsCompletedSuccessfully());
    EXPECT_EQ(service->GetLocalization("Greeting"), "Hi there");
    EXPECT_EQ(Stored(), 5);
    EXPECT_FALSE(config->IsDeprecated());
}

// No version is stored, so both addresses count as out of date and get as far as the address
// check. The refusal must come before the sender is called, logs one error per address, which
// makes two, and leaves version 1 unstored.
TEST_F(LocalizationSheetTest, AnAddressThatIsNotAWebAddressIsNeverRead)
{
    ScriptedGet get;
    auto config = MakeConfig();
    GlossoLocalizationInitializer initializer(service, config, Platform::DefaultLoggerShared(), get.Send());
    for (const char* address : {"file:///etc/passwd", "/etc/passwd"})
    {
        SCOPED_TRACE(address);
        config->UpdateModel(LocalizationConfigModel{address, 1});
        EXPECT_TRUE(initializer.Initialize().IsCompletedSuccessfully());
        EXPECT_TRUE(get.calls.empty());
    }
    EXPECT_EQ(CountErrors(LoadingError), 2);
    EXPECT_EQ(Stored(), std::nullopt);
}

// The remote-configuration document as the local server serves it, read the way the remote
// configuration reads one key.
struct ServerDocument
{
    LocalizationConfigModel localization_version;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The name must equal the key that LocalizationConfig::RemoteConfigKey returns, since that
        // is the entry the server's document is read by.
        return Members{Field("localization_version", &ServerDocument::localization_version)};
    }
};

// Runs the same step over real HTTP. Each test has its own server, so request counts start from
// zero and a fault set in one test does not reach another.
class LocalServerSheetTest : public LocalizationSheetTest
{
protected:
    Support::InProcessDevServer server;

    // The configuration of a start: the server's document handed to a new consumer.
    std::shared_ptr<LocalizationConfig> Configured()
    {
        auto body = Await(Framework::Core::Web::WebRequest::Get(server.BaseUrl() + "remote-config"));
        // The server is also the content host here, so a document without an address leads to this
        // server's default sheet, where the request can be counted.
        auto config = std::make_shared<LocalizationConfig>(storage, server.BaseUrl());
        config->UpdateModel(Platform::Text::Json::Deserialize<ServerDocument>(body).localization_version);
        return config;
    }
    void Boot(const std::shared_ptr<LocalizationConfig>& config,
              Platform::TimeSpan timeout = GlossoLocalizationInitializer::RequestTimeout)
    {
        // The empty sender leaves the initializer to make its own web request. Waiting for the
        // task before returning keeps this local initializer alive until the step has ended.
        GlossoLocalizationInitializer initializer(service, config, Platform::DefaultLoggerShared(), {}, timeout);
        Await(initializer.Initialize());
    }
    int Requests(const char* sheet) { return server.Server().Sheets().RequestCount(sheet); }
};

TEST_F(LocalServerSheetTest, TheServersSheetIsDownloadedOnceAndComesBackFromTheCacheAtTheNextStart)
{
    // Nothing is stored yet, so the server's version 1 is out of date and is downloaded.
    Boot(Configured());
    EXPECT_EQ(Requests("default.txt"), 1);
    EXPECT_EQ(service->GetLocalization("Greeting"), "Hello") << "a key the server's sheet does not hold";
    EXPECT_EQ(service->GetLocalization("Server/Greeting"), "Hello from the local server (EN)");
    // Doubled quotes, a comma and a line break inside a quoted cell must all survive the parsing.
    EXPECT_EQ(service->GetLocalization("Server/Quoted"), "A \"quoted\" text, with a comma\nand a second line (EN)");
    EXPECT_EQ(Stored(), 1);

    Restart();
    Boot(Configured());
    EXPECT_EQ(Requests("default.txt"), 1) << "version 1 is applied already";
    // The built-in sheet has no "Server/" keys, so after the restart this French text can only
    // come from the sheet kept in the data folder.
    ASSERT_TRUE(Platform::Sdk::Localization::LocalizationManager::SetCurrentLanguage("French"));
    EXPECT_EQ(service->GetLocalization("Server/Greeting"), "Hello from the local server (FR)") << "from the cache";

    // Version 2 is above the stored 1, so the next start downloads again, this time from the
    // address in the document. The language chosen before stays French across the update.
    server.Server().RemoteConfig().Set("localization_version",
                                       R"({"DataUrl":")" + server.BaseUrl() + R"(localization/update-2.txt","UpdateVersion":2})");
    Boot(Configured());
    EXPECT_EQ(Requests("update-2.txt"), 1);
    EXPECT_EQ(service->GetLocalization("Server/Greeting"), "Hello again from the local server (FR)");
    EXPECT_EQ(service->GetLocalization("Server/NewKey"), "Only in the newer sheet (FR)");
    EXPECT_EQ(Stored(), 2);
}

TEST_F(LocalServerSheetTest, WithoutAVersionEveryStartDownloadsAndNothingIsStored)
{
    // An empty document gives neither an address nor a version. A missing version is always out of
    // date and SetUpdated has nothing to store, so the request count equals the number of starts:
    // 1, then 2.
    server.Server().RemoteConfig().Set("localization_version", "{}");
    for (int start = 1; start <= 2; ++start)
    {
        Restart();
        Boot(Configured());
        EXPECT_EQ(Requests("default.txt"), start) << "no address: the content host's default sheet";
        EXPECT_EQ(service->GetLocalization("Server/Greeting"), "Hello from the local server (EN)");
        EXPECT_EQ(Stored(), std::nullopt);
    }
}

TEST_F(LocalServerSheetTest, AFailedDownloadKeepsTheTextsAndTheVersion)
{
    using DevServer::SheetFaultKind;
    // A stored 0 is below the remote 2, so a download is due, and it can be told apart from
    // "nothing stored" when the checks ask whether a failure left it alone.
    Store(0);
    server.Server().RemoteConfig().Set("localization_version",
                                       R"({"DataUrl":")" + server.BaseUrl() + R"(localization/update-2.txt","UpdateVersion":2})");
    int expectedErrors = 0;
    for (auto fault : {SheetFaultKind::Missing, SheetFaultKind::ServerError, SheetFaultKind::HtmlPage})
    {
        SCOPED_TRACE(static_cast<int>(fault));
        server.Server().Sheets().SetFault("update-2.txt", fault);
        Boot(Configured());
        EXPECT_EQ(CountErrors(LoadingError), ++expectedErrors);
        // The built-in sheet lacks this key, and a key that is not found reads as empty text.
        EXPECT_EQ(service->GetLocalization("UI/Ok"), "");
        EXPECT_EQ(service->GetLocalization("Greeting"), "Hello");
        EXPECT_EQ(Stored(), 0);
    }

    // A server that holds its reply past the (shortened) time-out.
    server.Server().Sheets().SetFault("update-2.txt", SheetFaultKind::Held);
    // The short time-out ends the request long before Await gives up after 15 seconds of real
    // time.
    Boot(Configured(), Platform::TimeSpan::FromMilliseconds(300));
    EXPECT_EQ(CountErrors(LoadingError), ++expectedErrors);
    // Shows that the request did reach the server, so the error came from the missing reply and
    // not from a failed connection.
    EXPECT_EQ(server.Server().Sheets().HeldCount("update-2.txt"), 1);
    server.Server().Sheets().Release("update-2.txt");
    // The predicate never holds, so Pump steps frames for the full 50 ms and its false result is
    // ignored. That gives the released reply time to arrive and do harm if it could.
    Pump([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(service->GetLocalization("Server/NewKey"), "") << "a late reply changes nothing";
    EXPECT_EQ(Stored(), 0);

    // Stored 0 is still below 2, so an ordinary start now applies the sheet that failed four
    // times.
    Boot(Configured());
    EXPECT_EQ(service->GetLocalization("Server/NewKey"), "Only in the newer sheet (EN)");
    EXPECT_EQ(Stored(), 2);
}

} // namespace
