// What the task layer costs on the paths every frame takes: awaiting a finished task, a
// completion-source round trip, and a frame with many pending delays.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Platform/Core/MainThread.h"
#include "Platform/Tasks/Tasks.h"

using namespace Platform;

namespace
{

Task<> AwaitFinished(Task<int> finished, std::int64_t count, std::int64_t* sum)
{
    for (std::int64_t i = 0; i < count; ++i)
        *sum += co_await finished;
}

void BM_AwaitFinishedTask(benchmark::State& state)
{
    auto finished = Task<int>::FromResult(1);
    std::int64_t sum = 0;
    for (auto _ : state)
    {
        auto run = AwaitFinished(finished, 1000, &sum);
        benchmark::DoNotOptimize(run.IsCompleted());
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AwaitFinishedTask);

Task<int> AwaitOnce(Task<int> task)
{
    co_return co_await task;
}

// A coroutine suspends on a source's task, the source is set on the main thread, the coroutine
// resumes inline and ends.
void BM_CompletionSourceRoundTrip(benchmark::State& state)
{
    for (auto _ : state)
    {
        TaskCompletionSource<int> source;
        auto waiter = AwaitOnce(source.Task());
        source.TrySetResult(7);
        benchmark::DoNotOptimize(waiter.Result());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompletionSourceRoundTrip);

// One frame over 10 000 pending delays, none due: the cost every frame pays for waiting timers.
void BM_FrameWithPendingDelays(benchmark::State& state)
{
    auto clock = std::make_shared<VirtualClock>();
    FrameDriver driver(clock);
    std::vector<Task<>> delays;
    delays.reserve(10'000);
    for (int i = 0; i < 10'000; ++i)
        delays.push_back(Delay(TimeSpan::FromHours(1) + TimeSpan::FromMilliseconds(i)));
    for (auto _ : state)
        driver.Step(16);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithPendingDelays);

// 10 000 delays all ending in one frame: registering them and resuming every one.
void BM_FrameEndingTenThousandDelays(benchmark::State& state)
{
    auto clock = std::make_shared<VirtualClock>();
    FrameDriver driver(clock);
    std::vector<Task<>> delays(10'000);
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < 10'000; ++i)
            delays[i] = Delay(i % 16);
        state.ResumeTiming();
        driver.Step(16);
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_FrameEndingTenThousandDelays);

// The same, timing the registration too.
void BM_StartAndEndTenThousandDelays(benchmark::State& state)
{
    auto clock = std::make_shared<VirtualClock>();
    FrameDriver driver(clock);
    std::vector<Task<>> delays(10'000);
    for (auto _ : state)
    {
        for (int i = 0; i < 10'000; ++i)
            delays[i] = Delay(i % 16);
        driver.Step(16);
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}
BENCHMARK(BM_StartAndEndTenThousandDelays);

} // namespace
