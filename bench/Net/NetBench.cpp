// Hub invocation round trips against the local server on loopback, beside a raw WebSocket echo
// on the same kind of connection: the difference is what the hub protocol layer costs (framing,
// JSON envelope, id matching, the main-thread hop it shares with the raw socket).
//
// Each iteration sends one message and spins the frame loop on a real clock until the answer
// is handled on the main thread. Reported: round trips per second (the calls per second of one
// connection), the median latency, and the allocations per round trip: of the main thread, and of
// every thread (the local server's and the network thread's included). The hub's main-thread
// count includes the two strings the call's interface hands over: the argument the caller gives
// and the result it gets. The in-flight pair measures the calls per second of one connection with
// several calls waiting at once.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AllocationCounter.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Server.h"

namespace
{

using Clock = std::chrono::steady_clock;

struct Environment
{
    Platform::FrameDriver driver;
    DevServer::Server server;

    Environment() { server.Start(); }

    template <typename Predicate> void PumpUntil(Predicate done)
    {
        while (!done())
            driver.RunFrame();
    }
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

std::string Payload(int64_t size)
{
    // A JSON string of about `size` bytes.
    return "\"" + std::string(static_cast<size_t>(std::max<int64_t>(size - 2, 0)), 'x') + "\"";
}

// Allocations counted from the first iteration on.
struct AllocationWindow
{
    std::size_t thread = ThreadAllocationCount();
    std::size_t all = AllocationCount();

    void Report(benchmark::State& state) const
    {
        const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["main_allocs_per_call"] = static_cast<double>(ThreadAllocationCount() - thread) / iterations;
        state.counters["allocs_per_call"] = static_cast<double>(AllocationCount() - all) / iterations;
    }
};

// The median latency and the slow tail (90th and 99th percentiles): the calls per second follow
// the mean, which the tail moves while the median stays.
void ReportMedian(benchmark::State& state, std::vector<double>& samples)
{
    if (samples.empty())
        return;
    auto percentile = [&](size_t perMille)
    {
        auto at = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() * perMille / 1000);
        std::nth_element(samples.begin(), at, samples.end());
        return *at;
    };
    state.counters["median_us"] = percentile(500);
    state.counters["p90_us"] = percentile(900);
    state.counters["p99_us"] = percentile(990);
    state.counters["round_trips_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A raw WebSocket on the local server's echo route, counting the answers handled on the main
// thread; closed when it goes.
struct EchoConnection
{
    Environment& env;
    Platform::Net::WebSocketClient socket;
    size_t received = 0;

    explicit EchoConnection(Environment& environment)
        : env(environment)
    {
        socket.SetMessageHandler([this](std::string text) {
            benchmark::DoNotOptimize(text);
            ++received;
        });
        auto connect = socket.ConnectAsync("ws://127.0.0.1:" + std::to_string(env.server.Port()) + "/echo");
        env.PumpUntil([&] { return connect.IsCompleted(); });
        connect.Result();
    }
    // Sends one message and runs the frame loop until its answer is handled.
    void RoundTrip(const std::string& payload)
    {
        const size_t expected = received + 1;
        socket.Send(payload);
        env.PumpUntil([&] { return received == expected; });
    }
    EchoConnection(const EchoConnection&) = delete;
    EchoConnection& operator=(const EchoConnection&) = delete;
    ~EchoConnection()
    {
        auto close = socket.CloseAsync();
        env.PumpUntil([&] { return close.IsCompleted(); });
    }
};

void BM_HubInvocationRoundTrip(benchmark::State& state)
{
    auto& env = Env();
    Platform::Net::HubConnectionOptions options;
    options.Url = env.server.HubUrl();
    Platform::Net::HubConnection connection(options);
    auto start = connection.StartAsync();
    env.PumpUntil([&] { return start.IsCompleted(); });
    start.Result();
    std::string payload = Payload(state.range(0));
    std::vector<double> samples;
    samples.reserve(1 << 20);
    std::optional<AllocationWindow> allocations;
    for (auto _ : state)
    {
        if (!allocations)
            allocations.emplace();
        auto began = Clock::now();
        auto call = connection.InvokeAsync("Echo", payload);
        env.PumpUntil([&] { return call.IsCompleted(); });
        benchmark::DoNotOptimize(call.Result());
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    if (allocations)
        allocations->Report(state);
    ReportMedian(state, samples);
    auto stop = connection.StopAsync();
    env.PumpUntil([&] { return stop.IsCompleted(); });
}

// One call after a pause of `gap` µs (the network threads have gone to sleep by then, as between a
// game's calls), beside the raw echo after the same pause: the median latency of the call alone.
void BM_HubInvocationAfterGap(benchmark::State& state)
{
    auto& env = Env();
    Platform::Net::HubConnectionOptions options;
    options.Url = env.server.HubUrl();
    Platform::Net::HubConnection connection(options);
    auto start = connection.StartAsync();
    env.PumpUntil([&] { return start.IsCompleted(); });
    start.Result();
    const std::string payload = Payload(state.range(0));
    const auto gap = std::chrono::microseconds(state.range(1));
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state)
    {
        const auto resume = Clock::now() + gap;
        while (Clock::now() < resume)
            std::this_thread::sleep_until(resume);
        auto began = Clock::now();
        auto call = connection.InvokeAsync("Echo", payload);
        env.PumpUntil([&] { return call.IsCompleted(); });
        benchmark::DoNotOptimize(call.Result());
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    ReportMedian(state, samples);
    auto stop = connection.StopAsync();
    env.PumpUntil([&] { return stop.IsCompleted(); });
}

void BM_RawWebSocketEcho(benchmark::State& state)
{
    auto& env = Env();
    EchoConnection echo(env);
    std::string payload = Payload(state.range(0));
    std::vector<double> samples;
    samples.reserve(1 << 20);
    std::optional<AllocationWindow> allocations;
    for (auto _ : state)
    {
        if (!allocations)
            allocations.emplace();
        auto began = Clock::now();
        echo.RoundTrip(payload);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    if (allocations)
        allocations->Report(state);
    ReportMedian(state, samples);
}

// The echo with `work` ns of main-thread work (a busy wait) between the answer and the next send:
// how the round trip depends on the main thread's time from an answer to its next send (the
// round trip here includes the wait).
void BM_RawWebSocketEchoWithWork(benchmark::State& state)
{
    auto& env = Env();
    EchoConnection echo(env);
    const std::string payload = Payload(state.range(0));
    const auto work = std::chrono::nanoseconds(state.range(1));
    std::vector<double> samples;
    samples.reserve(1 << 20);
    for (auto _ : state)
    {
        auto began = Clock::now();
        const auto resume = began + work;
        while (Clock::now() < resume)
        {
        }
        echo.RoundTrip(payload);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    ReportMedian(state, samples);
}

void BM_RawWebSocketEchoAfterGap(benchmark::State& state)
{
    auto& env = Env();
    EchoConnection echo(env);
    const std::string payload = Payload(state.range(0));
    const auto gap = std::chrono::microseconds(state.range(1));
    std::vector<double> samples;
    samples.reserve(1 << 16);
    for (auto _ : state)
    {
        const auto resume = Clock::now() + gap;
        while (Clock::now() < resume)
            std::this_thread::sleep_until(resume);
        auto began = Clock::now();
        echo.RoundTrip(payload);
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - began).count());
    }
    ReportMedian(state, samples);
}

// Calls per second of one connection with `window` calls in flight: each iteration starts a
// window of calls (or sends a window of messages) and waits until every answer is handled.
// Answers that arrive together are handled in one turn of the main thread.
void BM_HubCallsInFlight(benchmark::State& state)
{
    auto& env = Env();
    Platform::Net::HubConnectionOptions options;
    options.Url = env.server.HubUrl();
    Platform::Net::HubConnection connection(options);
    auto start = connection.StartAsync();
    env.PumpUntil([&] { return start.IsCompleted(); });
    start.Result();
    const std::string payload = Payload(state.range(0));
    const auto window = static_cast<size_t>(state.range(1));
    std::vector<Platform::Task<std::optional<std::string>>> calls;
    calls.reserve(window);
    for (auto _ : state)
    {
        calls.clear();
        for (size_t i = 0; i < window; ++i)
            calls.push_back(connection.InvokeAsync("Echo", payload));
        env.PumpUntil([&] { return std::all_of(calls.begin(), calls.end(), [](auto& call) { return call.IsCompleted(); }); });
        for (auto& call : calls)
            benchmark::DoNotOptimize(call.Result());
    }
    state.counters["calls_per_s"] = benchmark::Counter(static_cast<double>(state.iterations() * window),
                                                       benchmark::Counter::kIsRate);
    auto stop = connection.StopAsync();
    env.PumpUntil([&] { return stop.IsCompleted(); });
}

void BM_RawWebSocketEchoInFlight(benchmark::State& state)
{
    auto& env = Env();
    EchoConnection echo(env);
    Platform::Net::WebSocketClient& socket = echo.socket;
    const size_t& received = echo.received;
    const std::string payload = Payload(state.range(0));
    const auto window = static_cast<size_t>(state.range(1));
    for (auto _ : state)
    {
        const size_t expected = received + window;
        for (size_t i = 0; i < window; ++i)
            socket.Send(payload);
        env.PumpUntil([&] { return received == expected; });
    }
    state.counters["calls_per_s"] = benchmark::Counter(static_cast<double>(state.iterations() * window),
                                                       benchmark::Counter::kIsRate);
}

BENCHMARK(BM_HubInvocationRoundTrip)->Arg(16)->Arg(4096)->Arg(8192)->UseRealTime();
BENCHMARK(BM_HubInvocationAfterGap)->Args({16, 0})->Args({16, 500})->Args({16, 4000})->UseRealTime();
BENCHMARK(BM_RawWebSocketEchoAfterGap)->Args({16, 0})->Args({16, 500})->Args({16, 4000})->UseRealTime();
BENCHMARK(BM_HubCallsInFlight)->Args({16, 16})->Args({4096, 16})->UseRealTime();
BENCHMARK(BM_RawWebSocketEchoInFlight)->Args({16, 16})->Args({4096, 16})->UseRealTime();
BENCHMARK(BM_RawWebSocketEchoWithWork)->Args({16, 500})->Args({16, 1000})->Args({16, 2000})->Args({16, 4000})->UseRealTime();
BENCHMARK(BM_RawWebSocketEcho)->Arg(16)->Arg(4096)->Arg(4150)->Arg(8192)->UseRealTime();

} // namespace

namespace
{

// The codec alone: formatting and parsing one invocation's completion with a payload.
void BM_HubCompletionCodec(benchmark::State& state)
{
    std::string payload = Payload(state.range(0));
    for (auto _ : state)
    {
        auto text = Platform::Net::HubProtocol::Format(Platform::Net::HubMessage::CompletionWithResult("12", payload));
        auto message = Platform::Net::HubProtocol::Parse(std::string_view(text).substr(0, text.size() - 1));
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_HubCompletionCodec)->Arg(16)->Arg(4096);

} // namespace

namespace
{

void BM_JsonCheck(benchmark::State& state)
{
    std::string payload = Payload(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(Platform::Net::HubProtocol::IsJsonValue(payload));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_JsonCheck)->Arg(4096);

} // namespace
