// What a subscription costs on the paths every screen takes: subscribing to a subject and
// disposing the handle, and one value handed to 1 and to 100 observers. The allocations of a
// notification are counted too: a value going out should allocate nothing.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "AllocationCounter.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/Rx.h"

using namespace Platform;

namespace
{

void BM_SubjectSubscribeAndDispose(benchmark::State& state)
{
    MainThread::Bind();
    Rx::Subject<int> subject;
    std::int64_t sum = 0;
    for (auto _ : state)
    {
        auto handle = subject.Subscribe([&sum](int value) { sum += value; });
        handle.Dispose();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubjectSubscribeAndDispose);

// The same on a reactive property, whose subscriber gets the current value inside Subscribe.
void BM_PropertySubscribeAndDispose(benchmark::State& state)
{
    MainThread::Bind();
    Rx::ReactiveProperty<int> property(1);
    std::int64_t sum = 0;
    for (auto _ : state)
    {
        auto handle = property.Subscribe([&sum](int value) { sum += value; });
        handle.Dispose();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PropertySubscribeAndDispose);

void BM_SubjectNotify(benchmark::State& state)
{
    MainThread::Bind();
    Rx::Subject<int> subject;
    std::int64_t sum = 0;
    std::vector<Rx::Disposable> handles;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        handles.push_back(subject.Subscribe([&sum](int value) { sum += value; }));
    const std::size_t allocationsBefore = AllocationCount();
    for (auto _ : state)
        subject.OnNext(1);
    const std::size_t allocations = AllocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(sum);
    state.counters["allocs/notify"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (auto& handle : handles)
        handle.Dispose();
}
BENCHMARK(BM_SubjectNotify)->Arg(1)->Arg(100);

} // namespace
