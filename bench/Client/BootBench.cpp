// The boot step that signs the player in, from a client that has just started to a signed-in
// connection, against the local server on loopback: a returning player (connect, the stored
// token's copy check, its load, applying it, the server's verification) and a new guest on a new
// device (connect, the copy check, a load that also asks the server's per-device store, a new
// account, its token saved on the server and on the device, applied). Each runs with no added
// delay and with 50 ms added to every answer of the server's account and storage methods.
//
// Each iteration starts a new hub client and spins the frame loop on a real clock until the boot
// has finished. Reported: the median time, and the hub handshakes the server accepted per boot.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchLocator.h"
#include "Drapo/Client/AccessTokenParser.h"
#include "Drapo/Client/AccountProgress.h"
#include "Drapo/Client/HubrixClient.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Framework/Storage/ServerStorage.h"
#include "Framework/Storage/TokenStorage.h"
#include "OperationTable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Server.h"

namespace
{

using Clock = std::chrono::steady_clock;
using namespace Drapo::Client;
using Drapo::Shared::Models::Common::Bidirectional::DeviceTypes;
using Drapo::Shared::Models::Users::Bidirectional::DeviceType;

// Counts the hub connections the server opened; every other line is dropped.
class HandshakeCounter final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view format,
                   std::span<const std::string> args) override
    {
        if (Platform::FormatPlaceholders(format, args).find("Hub connection opened") != std::string::npos)
            ++handshakes;
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}

    std::atomic<int> handshakes{0};
};

class DiscardLines final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

// The device's stored settings, in memory.
class MemorySettings final : public Framework::Storage::IApplicationStorage
{
public:
    void Delete(std::string_view key) override
    {
        _ints.erase(std::string(key));
        _strings.erase(std::string(key));
    }
    void SaveInt(std::string_view key, int32_t value) override { _ints[std::string(key)] = value; }
    std::optional<int32_t> LoadInt(std::string_view key) override
    {
        auto found = _ints.find(std::string(key));
        return found == _ints.end() ? std::nullopt : std::optional<int32_t>(found->second);
    }
    void SaveBool(std::string_view key, bool value) override { SaveInt(key, value ? 1 : 0); }
    std::optional<bool> LoadBool(std::string_view key) override
    {
        auto value = LoadInt(key);
        return value ? std::optional<bool>(*value == 1) : std::nullopt;
    }
    void SaveString(std::string_view key, std::string_view value) override { _strings[std::string(key)] = value; }
    std::optional<std::string> LoadString(std::string_view key) override
    {
        auto found = _strings.find(std::string(key));
        return found == _strings.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void SaveDateTime(std::string_view, const Platform::DateTimeOffset&) override {}
    std::optional<Platform::DateTimeOffset> LoadDateTime(std::string_view) override { return std::nullopt; }
    void Flush() override {}
    void DumpToLog() override {}

private:
    std::map<std::string, int32_t> _ints;
    std::map<std::string, std::string> _strings;
};

class Device final : public Framework::Device::IDeviceInformationProvider
{
public:
    explicit Device(std::string id) : _id(std::move(id)) {}
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {_id, DeviceType::Android, DeviceTypes::Android};
    }

private:
    std::string _id;
};

class GuestsAfterTheTutorial final : public Dependencies::IFeatureFlags
{
public:
    Dependencies::NewGameSocialProgressConnectionOpportunity WhenConnectSocialProgressForNewGame() const override
    {
        return Dependencies::NewGameSocialProgressConnectionOpportunity::AfterTutorial;
    }
};

struct Environment
{
    Platform::FrameDriver driver;
    std::shared_ptr<HandshakeCounter> counter = std::make_shared<HandshakeCounter>();
    DevServer::Server server{Options(counter)};
    std::shared_ptr<Platform::ILogger> logger = std::make_shared<Platform::Logger>(std::make_shared<DiscardLines>());
    std::string returningToken;
    int devices = 0;

    static DevServer::ServerOptions Options(const std::shared_ptr<HandshakeCounter>& counter)
    {
        DevServer::ServerOptions options;
        options.Logger = std::make_shared<Platform::Logger>(counter);
        return options;
    }

    template <typename T> auto Run(const Platform::Task<T>& task)
    {
        while (!task.IsCompleted())
            driver.RunFrame();
        return task.Result();
    }

    Environment()
    {
        server.Start();
        HubrixClient client(Bench::Locator());
        Run(client.Connect(server.BaseUrl()));
        returningToken =
            Run(client.CreateNewAccount(Drapo::Shared::Models::Account::Requests::CreateNewAccountRequest{}))
                .AccessToken.Get();
        Run(client.DisposeAsync());
    }

    void SetDelay(std::chrono::milliseconds delay)
    {
        for (const char* method : {"VerifyAccess", "IsAccountDeleted", "CreateNewAccount", "Load", "Save", "Delete"})
            server.Operations().Switches(method).SetDelay(delay);
    }
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

// One launch of the client on a device whose settings hold `storedToken` (already copied to the
// server's store) or nothing: connect, then boot. Answers the milliseconds it took.
double BootOnce(Environment& env, const std::optional<std::string>& storedToken)
{
    auto settings = std::make_shared<MemorySettings>();
    if (storedToken)
    {
        settings->SaveString(Framework::Storage::TokenStorage::TokenKey(env.server.BaseUrl()), *storedToken);
        settings->SaveBool(Framework::Storage::TokenStorage::CopyFlagKey(env.server.BaseUrl()), true);
    }
    // The device's token store and the switch that leaves the social dialog to after the
    // tutorial; nothing else of the application is used by these two paths.
    auto locator = Bench::Locator();
    locator->featureFlags = std::make_shared<GuestsAfterTheTutorial>();
    auto client = std::make_shared<HubrixClient>(locator);
    locator->tokenStorage = std::make_shared<Framework::Storage::TokenStorage>(
        std::make_shared<Framework::Storage::ServerStorage>(
            client, std::make_shared<Device>("bench-device-" + std::to_string(++env.devices))),
        settings, env.logger);
    AccountProgress flows(locator, client, client, std::make_shared<AccessTokenParser>());

    const auto began = Clock::now();
    env.Run(client->Connect(env.server.BaseUrl()));
    env.Run(flows.Boot(DeviceType::Android, DeviceTypes::Android));
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
    if (!client->AccessToken())
        throw std::runtime_error("the boot ended without a token");

    env.Run(client->DisposeAsync());
    return ms;
}

// Arguments: 1 for a returning player, 0 for a new guest; the added delay in milliseconds.
void BM_BootToSignedIn(benchmark::State& state)
{
    auto& env = Env();
    const bool returning = state.range(0) == 1;
    env.SetDelay(std::chrono::milliseconds(state.range(1)));
    std::vector<double> samples;
    const int handshakesBefore = env.counter->handshakes.load();
    for (auto _ : state)
        samples.push_back(BootOnce(env, returning ? std::optional<std::string>(env.returningToken) : std::nullopt));
    env.SetDelay(std::chrono::milliseconds(0));
    if (samples.empty())
        return;
    state.counters["handshakes"] =
        static_cast<double>(env.counter->handshakes.load() - handshakesBefore) / static_cast<double>(samples.size());
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
}
BENCHMARK(BM_BootToSignedIn)
    ->ArgNames({"returning", "delay_ms"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 50})
    ->Args({0, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
