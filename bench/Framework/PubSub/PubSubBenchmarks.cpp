// The analytics sink of the cloud topic with 1000 messages stored: what `LogEvent` costs the
// main thread (the message, the queue write with its trim, and the start of a pass, which here
// waits for the lock that a held publish keeps), and draining 1000 queued messages (100 batches)
// through the bound publisher against the local server over loopback TLS, in total (ms) and per
// batch (the counter).

#include "Api/Analytics/AnalyticsParameters.h"
#include "Drapo/Client/Implementations/GoogleEventPublisher.h"
#include "Drapo/Client/Implementations/GoogleTokenFactory.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubAnalytics.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubMessageQueue.h"
#include "Framework/Core/Async/SemaphoreSlimAsyncLocker.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/Json.h"
#include "PubSubStandIn.h"
#include "Server.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/Fakes/FeatureFlag/FakeFeatureFlagService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

namespace
{

using namespace Framework::Analytics::GooglePubSub;
using Platform::Engine::PlayerPrefs;

class Device final : public Framework::Device::IDeviceInformationProvider
{
public:
    Framework::Device::DeviceInformation DeviceInformation() override
    {
        return {"player-7", Drapo::Shared::Models::Users::Bidirectional::DeviceType::Android, {}};
    }
};

// The address is ready at once and Fetch hands back a finished task, so no network lookup enters
// the measured time.
class ExternalIP final : public Drapo::Api::ExternalIP::IExternalIPService
{
public:
    std::optional<std::string> GetExternalIPAddress() override { return "203.0.113.9"; }
    Platform::Task<> Fetch() override { return Platform::Task<>::CompletedTask(); }
};

class Identifiers final : public Drapo::Api::Identifiers::IIdentifierService
{
public:
    std::optional<std::string> GetAdvertisingIdentifier() override { return std::nullopt; }
    std::string GetVendorIdentifier() override { return "0f8fad5b-d9cb-469f-a165-70867728950e"; }
};

// The server's clock as the device's, unlogged.
std::shared_ptr<Support::Fakes::FakeTimeSync> SystemTime()
{
    auto time = std::make_shared<Support::Fakes::FakeTimeSync>();
    time->onTimeUtcNow = [] { return Platform::DateTime::SystemUtcNow(); };
    time->calls.Stop();
    return time;
}

// Connected; every publish waits for ever (the first pass keeps the lock).
class HeldPublisher final : public Drapo::Client::IGoogleEventPublisher
{
public:
    // Reporting a connection from the start matches the empty Connect overloads: there is no state
    // that a Connect call would have to change.
    bool Connected() const override { return true; }
    void Connect(const std::string&) override {}
    void Connect(const std::string&, const std::string&) override {}
    void Connect(const std::string&, const std::string&, const std::string&) override {}
    void Connect(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    // The returned task belongs to _never, which nothing in this class completes, so a caller that
    // awaits it stays suspended at that point.
    Platform::Task<> PublishAsync(std::vector<std::string>) override { return _never.Task(); }

private:
    Platform::TaskCompletionSource<> _never;
};

// Holds the process-wide state a benchmark needs: the main thread binding, the log handler and the
// open PlayerPrefs. PlayerPrefs is reached through static calls, so two instances must not be
// alive together. Both benchmarks declare it first, so it is destroyed last, after the sink and
// the driver.
struct Environment
{
    Environment()
    {
        // Binds the constructing thread, so the instance has to be made on the thread that later
        // calls the sink and steps the driver.
        Platform::MainThread::Bind();
        Platform::DefaultLogger().SetHandler(nullptr);
        // The process id in the name keeps two runs of the binary at the same time out of each
        // other's folder. Within one process the path repeats, and the destructor clears it for
        // the next benchmark.
        folder =
            std::filesystem::temp_directory_path() / ("drapo-bench-pubsub-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        PlayerPrefs::Open(folder);
    }
    ~Environment()
    {
        // The store is closed before its folder is removed, so nothing of it is still open on
        // files that are about to go.
        PlayerPrefs::Close();
        // With an error code remove_all reports a failed removal instead of throwing, and an
        // exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // 1000 stored messages of a typical event.
    void Fill(int count)
    {
        // Starts from an empty store, so entries left by an earlier iteration cannot mix with the
        // new index range.
        PlayerPrefs::DeleteAll();
        GooglePubSubMessage message;
        message.event_type = "level_up";
        message.event_properties = std::make_shared<Drapo::Api::Analytics::AnalyticsParameters>(Parameters());
        message.client_event_time = "2024-03-05 14:07:09.123 +01:00";
        message.device_type = "Android";
        message.platform = "Android";
        message.insert_id = "0f8fad5b-d9cb-469f-a165-70867728950e";
        // Serialized once and stored under every key, so all messages have the same text and
        // differ only in their index.
        const std::string text = Platform::Text::Json::Serialize(message);
        // The indices are inclusive and start at 1: a count of 999 gives first 1, last 999 and the
        // keys 1 to 999. The loop below must write exactly this range.
        PlayerPrefs::SetInt("GooglePubSub_FirstMessageIndex", 1);
        PlayerPrefs::SetInt("GooglePubSub_LastMessageIndex", count);
        for (int i = 1; i <= count; ++i)
            PlayerPrefs::SetString(GooglePubSubMessageQueue::MessageKey(i), text);
    }

    static Drapo::Api::Analytics::AnalyticsParameters Parameters()
    {
        Drapo::Api::Analytics::AnalyticsParameters data;
        data.Set("session_number", int32_t{12});
        data.Set("profile_id", int32_t{4711});
        data.Set("level", int32_t{6});
        data.Set("get_coin_currency", int32_t{250});
        data.Set("place", "after_challenge");
        return data;
    }

    // Builds a new queue and sink over the open PlayerPrefs. The queue is also kept in the member
    // so that a benchmark can watch it empty; another call replaces it. Both benchmarks call Fill
    // first, so the messages are in the store before the queue is made.
    std::shared_ptr<GooglePubSubAnalytics>
    Sink(std::shared_ptr<Drapo::Client::IGoogleEventPublisher> publisher,
         std::shared_ptr<Drapo::Client::GooglePubSubSettings> settings)
    {
        auto logger = Platform::DefaultLoggerShared();
        queue = std::make_shared<GooglePubSubMessageQueue>(
            std::make_shared<Framework::Storage::PlayerPrefsStorage>(logger), logger);
        auto features = std::make_shared<Support::Fakes::FakeFeatureFlagService>();
        features->googlePubSubEvents = true;
        return std::make_shared<GooglePubSubAnalytics>(
            queue, std::make_shared<Device>(), std::make_shared<ExternalIP>(), std::move(publisher),
            std::make_shared<Identifiers>(), logger, features, SystemTime(),
            std::make_shared<Framework::Core::Async::SemaphoreSlimAsyncLocker>(), std::move(settings));
    }

    std::filesystem::path folder;
    // Null until Sink runs, then shared with the sink made last.
    std::shared_ptr<GooglePubSubMessageQueue> queue;
};

// Fills in every field but creates no credentials file, only its path inside the environment's
// folder. The held publisher ignores its Connect arguments, so the placeholder endpoint is enough
// there; the drain benchmark overwrites it and writes the file.
std::shared_ptr<Drapo::Client::GooglePubSubSettings> CompleteSettings(Environment& environment)
{
    auto settings = std::make_shared<Drapo::Client::GooglePubSubSettings>();
    settings->Endpoint = "127.0.0.1:443";
    settings->ProjectId = "drapo-project";
    settings->TopicId = "events";
    settings->CredentialsFile = environment.folder / "credential.json";
    return settings;
}

void BM_LogEventWith1000Stored(benchmark::State& state)
{
    Environment environment;
    Platform::FrameDriver driver;
    environment.Fill(1000);
    auto sink = environment.Sink(std::make_shared<HeldPublisher>(), CompleteSettings(environment));
    // Built once outside the loop, so making the parameters is not part of the measured call. The
    // sink gets a pointer to it.
    const auto data = Environment::Parameters();
    sink->LogEvent("level_up", &data, Drapo::Api::Analytics::FilteringType::None, {}); // the held pass
    for (auto _ : state)
        sink->LogEvent("level_up", &data, Drapo::Api::Analytics::FilteringType::None, {});
}
BENCHMARK(BM_LogEventWith1000Stored)->Unit(benchmark::kMicrosecond);

// Each iteration refills the store, makes a new publisher and sink, then times the drain while
// this thread steps the driver by hand. Server, keys and settings are set up once and shared by
// the iterations.
void BM_Drain1000OverLoopbackTls(benchmark::State& state)
{
    Environment environment;
    Platform::FrameDriver driver;
    const auto keys = Support::GenerateRsaTestKeyPair();
    // Made for the loopback address the client connects to. Being self-signed, it has no issuer to
    // vouch for it, so the settings below add it to the trusted certificates.
    const auto certificate = Support::MakeSelfSignedCertificate("127.0.0.1");
    DevServer::ServerOptions options;
    options.Tls = Platform::Net::TlsServerCredentials{certificate.CertificatePem, certificate.PrivateKeyPem};
    DevServer::Server server(options);
    server.Start();
    // The server gets the public half of the key pair and the credentials file the private half.
    // The account name must be the same in both places.
    server.PubSub().RegisterServiceAccount("bench@drapo.invalid", keys.PublicKeyPem);

    auto settings = CompleteSettings(environment);
    settings->Endpoint = server.PubSubEndpoint();
    settings->Http.Tls.AdditionalTrustedCertificatesPem = {certificate.CertificatePem};
    Platform::Text::JsonObject credential;
    credential.Set("private_key", keys.PrivateKeyPem);
    credential.Set("client_email", "bench@drapo.invalid");
    credential.Set("token_uri", server.PubSubTokenUrl());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the mode is changed and before a publisher is made.
    std::ofstream(settings->CredentialsFile) << Platform::Text::JsonValue(credential).ToJson();
    ::chmod(settings->CredentialsFile.c_str(), 0600);
    const auto data = Environment::Parameters();

    for (auto _ : state)
    {
        // Refilling the store and building the objects stay out of the timing.
        state.PauseTiming();
        // One short of 1000, because the timed LogEvent adds the last message: 999 + 1 = 1000, or
        // 100 batches of ten.
        environment.Fill(999);
        auto publisher = std::make_shared<Drapo::Client::Implementations::GoogleEventPublisher>(
            std::make_shared<Drapo::Client::Implementations::GoogleTokenFactory>(settings), settings);
        auto sink = environment.Sink(publisher, settings);
        (void)sink->Initialize();
        state.ResumeTiming();
        // The 1000th message starts the pass that drains the queue (the token exchange included).
        sink->LogEvent("level_up", &data, Drapo::Api::Analytics::FilteringType::None, {});
        // The queue is polled on this thread between frames, and the driver moves only when this
        // loop steps it.
        while (environment.queue->NotEmpty())
        {
            driver.DrainQueue();
            driver.AdvanceTime();
            driver.EndOfFrame();
            // The short sleep leaves the processor to other threads between frames. It counts
            // towards the measured time.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    }
    // Seconds per batch of ten (the drain is 100 batches).
    state.counters["s_per_batch"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 100,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    server.Stop();
}
// Real time is used because much of the drain is waiting, which CPU time would miss. It also feeds
// the batch counter: five iterations give 500 batches, and if they took 2 s in total, the rate of
// 250 per second is inverted to 0.004 s per batch.
BENCHMARK(BM_Drain1000OverLoopbackTls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
