// The hub client against the local server on loopback: a small call through HubrixClient beside
// the same hub method invoked on a bare HubConnection (what the client's lock, events, traces
// and record reading add), and streamed look-image uploads of 100 KB and 1 MB with no added
// delay and with 50 ms added to every answer of the server (each confirmation and the digest),
// which shows that one chunk is in flight at a time.
//
// Each iteration spins the frame loop on a real clock until the call is handled on the main
// thread. Reported: the median time and, for uploads, the chunk-and-confirmation exchanges.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "BenchLocator.h"
#include "Drapo/Client/HubrixClient.h"
#include "LookImageUpload.h"
#include "LookStore.h"
#include "OperationTable.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Server.h"

namespace
{

using Clock = std::chrono::steady_clock;
using namespace Drapo::Client;

using Bench::Locator;

struct Environment
{
    Platform::FrameDriver driver;
    DevServer::Server server;
    HubrixClient client{Locator()};

    Environment()
    {
        server.Start();
        Run(client.Connect(server.BaseUrl()));
        // A guest of the local server, as the uploads are a player's.
        auto account = Run(client.CreateNewAccount(Drapo::Shared::Models::Account::Requests::CreateNewAccountRequest{}));
        token = account.AccessToken.Get();
        Run(client.SetAccessToken(token));
    }

    std::string token;

    template <typename T> T Run(const Platform::Task<T>& task)
    {
        while (!task.IsCompleted())
            driver.RunFrame();
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

void Report(benchmark::State& state, std::vector<double>& samples, const char* name)
{
    if (samples.empty())
        return;
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    state.counters[name] = samples[samples.size() / 2];
}

void BM_SmallCallThroughHubrixClient(benchmark::State& state)
{
    auto& env = Env();
    std::vector<double> samples;
    for (auto _ : state)
    {
        auto began = Clock::now();
        auto call = env.client.GetNetworkInformation();
        env.Run(call);
        benchmark::DoNotOptimize(call.Result());
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    Report(state, samples, "median_us");
}
BENCHMARK(BM_SmallCallThroughHubrixClient)->UseRealTime()->MinTime(1.0);

void BM_SmallCallOnABareHubConnection(benchmark::State& state)
{
    auto& env = Env();
    Platform::Net::HubConnectionOptions options;
    options.Url = env.server.HubUrl();
    Platform::Net::HubConnection connection(options);
    env.Run(connection.StartAsync());
    std::vector<double> samples;
    for (auto _ : state)
    {
        auto began = Clock::now();
        auto call = connection.InvokeAsync("GetNetworkInformation");
        env.Run(call);
        benchmark::DoNotOptimize(call.Result());
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    Report(state, samples, "median_us");
    env.Run(connection.DisposeAsync());
}
BENCHMARK(BM_SmallCallOnABareHubConnection)->UseRealTime()->MinTime(1.0);

// Arguments: the image's size in bytes, the delay in milliseconds the server adds to each answer.
void BM_LookImageUpload(benchmark::State& state)
{
    auto& env = Env();
    auto& switches = env.server.Operations().Switches("UploadLookImageWithChannel");
    switches.SetDelay(std::chrono::milliseconds(state.range(1)));
    std::vector<uint8_t> image(static_cast<size_t>(state.range(0)));
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint8_t>((i * 131 + 17) & 0xFF);
    Drapo::Shared::Models::Rewards::Requests::UploadLookModel request;
    request.ImageModel.Edit().SetContent(image);
    // The server takes a picture only for a look of the player that awaits one; bytes that are
    // not a PNG are never kept, so the look goes on awaiting it.
    env.server.Looks().AddAwaitingPicture(env.token, request.LookId);
    std::vector<double> samples;
    for (auto _ : state)
    {
        auto began = Clock::now();
        env.Run(env.client.UploadLookImage(request, {}));
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - began).count());
    }
    Report(state, samples, "median_ms");
    state.counters["exchanges"] = static_cast<double>(env.server.Uploads().LastChunks().size());
    switches.SetDelay(std::chrono::milliseconds(0));
}
BENCHMARK(BM_LookImageUpload)
    ->Args({100'000, 0})
    ->Args({1'000'000, 0})
    ->Args({100'000, 50})
    ->Args({1'000'000, 50})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
