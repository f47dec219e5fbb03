// The two transports behind the client proxy against the local server on loopback, with a
// catalogue of 20 000 clothes: a small GET (`GetNetworkInformation`) and the whole catalogue
// (`GetAllClothes`), each over REST and over the hub, both through the proxy as the game calls
// them. The REST side pays a connection per request and the declared-name JSON; the hub side one
// invocation on its open connection.
//
// Each iteration spins the frame loop on a real clock until the call is handled on the main
// thread. Reported: the median time of one round trip.

#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "BenchLocator.h"
#include "Drapo/Client/HubrixClient.h"
#include "Framework/Logger/NullLoggerProvider.h"
#include "Platform/Core/Logger.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Server.h"
#include "Services/API/ApiProviderService.h"
#include "Services/API/ApiService.h"
#include "Services/API/ApiSettings.h"
#include "Services/API/ChunkSizeProvider.h"
#include "Services/API/ClientProxy.h"
#include "Services/API/HttpClient.h"
#include "Support/Fakes/WebErrorHandler/FakeWebErrorHandle.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using namespace Drapo::Client;
namespace API = Drapo::ApplicationLayer::API;

// Times round trips by starting a proxy call and running frames until its task completes, then
// reports the median of the samples. One environment, built on first use and shared by the
// benchmarks, holds the local server, the frame driver and a proxy connected over both transports.
// The transport is a setting in the shared provider, so a benchmark has to choose its own before
// its first call, and two benchmarks must not run at the same time. Log lines are dropped on both
// sides, which keeps console output out of the timings.
class DiscardLines final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

using Bench::Locator;
using Bench::Reachable;

// Runs as a member initializer of the environment, before the client's logger exists, so the
// server gets a logger of its own.
DevServer::ServerOptions LargeCatalogue()
{
    DevServer::ServerOptions options;
    options.CatalogueClothes = 20'000;
    options.Logger = std::make_shared<Platform::Logger>(std::make_shared<DiscardLines>());
    return options;
}

struct ProxyEnvironment
{
    // Members are destroyed in reverse order: the environment lets go of the proxy, the hub and
    // the provider before the server, and the driver goes last. Keep the driver and the server
    // first when adding members.
    Platform::FrameDriver driver;
    DevServer::Server server{LargeCatalogue()};
    std::shared_ptr<Platform::ILogger> logger =
        std::make_shared<Platform::Logger>(std::make_shared<DiscardLines>());
    std::shared_ptr<API::ApiProvider::ApiProviderService> provider;
    std::shared_ptr<HubrixClient> hub;
    std::shared_ptr<API::ClientProxy> proxy;

    ProxyEnvironment()
    {
        server.Start();
        std::string origin = server.BaseUrl();
        // The provider takes the base URL without its last character, while Connect below gets it
        // whole. The URL must not be empty, since pop_back on an empty string is undefined.
        origin.pop_back();
        provider = std::make_shared<API::ApiProvider::ApiProviderService>(origin, logger);
        auto api = std::make_shared<API::ApiService>(std::make_shared<Support::Fakes::FakeWebErrorHandle>(),
                                                     provider, logger, Reachable());
        hub = std::make_shared<HubrixClient>(Locator());
        proxy = std::make_shared<API::ClientProxy>(std::make_shared<API::HttpClient>(api), hub, provider);
        // Token and connection are set up once under either setting, so that no benchmark pays for
        // them in its loop. The hub is left chosen at the end, which is why RoundTrips chooses
        // again.
        for (const char* connection : {"Rest", API::ClientProxy::HubConnection})
        {
            Choose(connection);
            Run(proxy->SetAccessToken("bench-player"));
            Run(proxy->Connect(server.BaseUrl()));
        }
    }

    void Choose(const char* connection)
    {
        // The cast is unchecked: the provider's settings must really be an ApiSettings. The choice
        // stays in force until the next call of Choose.
        static_cast<API::ApiProvider::ApiSettings&>(provider->GetSettings()).SetConnection(connection);
    }

    template <typename T> void Run(const Platform::Task<T>& task)
    {
        // Spins without sleeping and without a time limit, so a task that never completes hangs
        // the benchmark. A task that is already complete runs no frame.
        while (!task.IsCompleted())
            driver.RunFrame();
        task.Result();
    }
};

ProxyEnvironment& Env()
{
    // Built by the first call and kept until the program exits. RoundTrips makes that call ahead
    // of its timed loop, so starting the server and connecting are not measured.
    static ProxyEnvironment environment;
    return environment;
}

void Report(benchmark::State& state, std::vector<double>& samples)
{
    // Without samples, index 0 would already be out of range, so the counter is left out.
    if (samples.empty())
        return;
    // A full sort is not needed: nth_element puts the middle value in place and leaves the rest in
    // loose order. With an even count the upper middle is taken: 4 samples give index 2, the third
    // smallest.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    state.counters["median_us"] = samples[samples.size() / 2];
}

// The call receives the proxy itself; the lambdas below name one of its interfaces as their
// parameter, which selects the group of methods they use.
template <typename Call> void RoundTrips(benchmark::State& state, const char* connection, Call call)
{
    auto& env = Env();
    env.Choose(connection);
    std::vector<double> samples;
    for (auto _ : state)
    {
        // The clock starts before the call, so building and sending the request is part of the
        // sample. Completion is noticed between frames, so a sample ends after a whole RunFrame.
        auto began = Clock::now();
        auto task = call(*env.proxy);
        env.Run(task);
        benchmark::DoNotOptimize(task.Result());
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    Report(state, samples);
}

void BM_SmallGetOverRest(benchmark::State& state)
{
    RoundTrips(state, "Rest", [](Drapo::Shared::INetwork& network) { return network.GetNetworkInformation(); });
}
// With real time, the library counts wall-clock time towards the minimum, including waits and work
// done off this thread.
BENCHMARK(BM_SmallGetOverRest)->UseRealTime()->MinTime(1.0);

void BM_SmallGetOverHub(benchmark::State& state)
{
    RoundTrips(state, API::ClientProxy::HubConnection,
               [](Drapo::Shared::INetwork& network) { return network.GetNetworkInformation(); });
}
BENCHMARK(BM_SmallGetOverHub)->UseRealTime()->MinTime(1.0);

void BM_AllClothesOverRest(benchmark::State& state)
{
    RoundTrips(state, "Rest",
               [](Drapo::Shared::IServerInitialization& catalogue) { return catalogue.GetAllClothes(); });
}
// The unit applies to the library's own time columns; median_us stays in microseconds here too.
// The minimum time is twice that of the small GET.
BENCHMARK(BM_AllClothesOverRest)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_AllClothesOverHub(benchmark::State& state)
{
    RoundTrips(state, API::ClientProxy::HubConnection,
               [](Drapo::Shared::IServerInitialization& catalogue) { return catalogue.GetAllClothes(); });
}
BENCHMARK(BM_AllClothesOverHub)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
