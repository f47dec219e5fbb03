// The band pool's hand-off: the time from handing out a frame's bands to the last one done, with
// the workers and the caller sleeping at once (spin 0) or polling for a while before they sleep.
// Each band does the same small fixed work, so the figure is that work spread over the threads plus
// what waking them costs. Frames come back to back or after a gap like the one between two
// frames of a game (the workers are asleep again by then unless the spin outlasts the gap).
//
// Arguments: the spin in µs, the gap between frames in µs. Time per frame: the Run call alone.

#include "Platform/Engine/Rendering/Detail/BandPool.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{

using Platform::Engine::Detail::BandPool;

constexpr int Threads = 4;
constexpr int Bands = 16;

struct Work
{
    std::vector<std::uint32_t> rows = std::vector<std::uint32_t>(Bands * 4096);
};

// About as much as a band of a drawn frame's rows costs in blending, give or take.
void Band(void* context, int band, int)
{
    auto& work = *static_cast<Work*>(context);
    std::uint32_t* row = work.rows.data() + band * 4096;
    for (int pass = 0; pass < 8; ++pass)
        for (int i = 0; i < 4096; ++i)
            row[i] = row[i] * 1664525u + 1013904223u + static_cast<std::uint32_t>(pass);
    benchmark::DoNotOptimize(row);
}

void BM_BandPoolFrame(benchmark::State& state)
{
    const auto spin = std::chrono::microseconds(state.range(0));
    const auto gap = std::chrono::microseconds(state.range(1));
    BandPool pool(Threads, spin);
    Work work;
    for (int i = 0; i < 20; ++i)
        pool.Run(Bands, Band, &work);
    for (auto _ : state)
    {
        if (gap.count() > 0)
            std::this_thread::sleep_for(gap);
        const auto start = std::chrono::steady_clock::now();
        pool.Run(Bands, Band, &work);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetLabel(std::to_string(Threads) + " threads, " + std::to_string(Bands) + " bands");
}
BENCHMARK(BM_BandPoolFrame)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->ArgNames({"spin_us", "gap_us"})
    ->Args({0, 0})
    ->Args({20, 0})
    ->Args({100, 0})
    ->Args({0, 4000})
    ->Args({20, 4000})
    ->Args({100, 4000})
    ->Iterations(400);

} // namespace
