// What the home screen costs, over the screen's services of the view tests (the challenges scene
// loaded as the game loads it, on a virtual frame clock, card pictures in a picture cache):
//   - BM_HomeScreenOpenCardsLaidOut: a list of 20 open challenges arrives (as the start-up reply
//     hands it on) in place of 20 others; from its arrival to the frame in which all 20 cards stand
//     laid out with their pictures;
//   - BM_HomeScreenOneSecondOfCountdowns: 30 open cards and 5 upcoming ones counting down, one
//     second of frames (time and allocations per second and per frame);
//   - BM_HomeScreenSteadyFrame: the screen with 20 cards and 5 upcoming at 450 x 974 drawn
//     headless, steady; bench/Engine's BM_DrawnFrame is linked in, so that it reads as a ratio to
//     that in the same run;
//   - BM_CurrencyBarCountStep: the currency bar over the loaded screen counting both balances
//     to new ones, one second (63 frames) per count, each count in the increase colour; time and
//     allocations per frame of the count, headless (0) and drawn (1):
//
//   build/release/bench/ChallengeScreen/bench_challenge_screen
//   --benchmark_filter='HomeScreen|CurrencyBar|BM_DrawnFrame/2/'

#include "AllocationCounter.h"
#include "HomeScreenWorld.h"
#include "Platform/Engine/Instantiator.h"
#include "Views/DressUp/TopBar/CurrencyBarTemplates.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <vector>

namespace
{

using namespace HomeScreenBench;

void BM_HomeScreenOpenCardsLaidOut(benchmark::State& state)
{
    World world(false);
    int round = 0;
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The last list's cards fade one after the other and go back to the pool.
        world.services->ShowOpen({});
        for (int i = 0; i < 2000 && !world.List().Cards().empty(); ++i)
            world.Step();
        const int first = 1 + 20 * (round++ % 2);
        auto list = world.Open(first, 20);
        state.ResumeTiming();
        world.services->ShowOpen(std::move(list));
        do
        {
            world.Step();
            ++frames;
        } while (!world.LaidOut(first, 20) && frames < 1'000'000);
    }
    state.counters["frames/list"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HomeScreenOpenCardsLaidOut)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_HomeScreenOneSecondOfCountdowns(benchmark::State& state)
{
    World world(false);
    world.services->ShowOpen(world.Open(1, 30));
    world.services->ShowUpcoming(world.Upcoming(100, 5));
    for (int i = 0; i < 120; ++i)
        world.Step();
    const int framesPerSecond = 1000 / FrameMs;
    const std::size_t before = AllocationCount();
    for (auto _ : state)
        for (int i = 0; i < framesPerSecond; ++i)
            world.Step();
    const double seconds = static_cast<double>(state.iterations());
    state.counters["allocs/second"] = static_cast<double>(AllocationCount() - before) / seconds;
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCount() - before) / (seconds * framesPerSecond);
    state.counters["frames/second"] = framesPerSecond;
}
BENCHMARK(BM_HomeScreenOneSecondOfCountdowns)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_HomeScreenSteadyFrame(benchmark::State& state)
{
    World world(true);
    world.services->ShowOpen(world.Open(1, 20));
    world.services->ShowUpcoming(world.Upcoming(100, 5));
    for (int i = 0; i < 120; ++i)
        world.Step();
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        world.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) /
                                     static_cast<double>(std::max<std::int64_t>(frames, 1));
}
BENCHMARK(BM_HomeScreenSteadyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CurrencyBarCountStep(benchmark::State& state)
{
    using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrenciesView;
    using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::CurrencyBarTemplates;
    using Drapo::Shared::Models::Balance::Currency;
    World world(state.range(0) != 0);
    auto& wallet = *world.services->wallet;
    wallet.Set(Currency::Coin, 1'250);
    wallet.Set(Currency::Diamond, 95);
    Platform::Engine::Instantiator(world.services->container).InstantiateTemplate(CurrencyBarTemplates::Layer());
    for (int i = 0; i < 120; ++i)
        world.Step();
    const auto* bar = GameObject::Find("TopBarCanvas")->GetComponentInChildren<CurrenciesView>();
    constexpr int StepsPerCount = 1000 / FrameMs + 1;
    int coins = 1'250;
    int diamonds = 95;
    std::int64_t steps = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state)
    {
        if (steps++ % StepsPerCount == 0)
        {
            coins += 12'345;
            diamonds += 1'234;
            wallet.Set(Currency::Coin, coins);
            wallet.Set(Currency::Diamond, diamonds);
        }
        world.Step();
    }
    state.counters["allocs/step"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<std::int64_t>(steps, 1));
    state.counters["steps/count"] = StepsPerCount;
    // The last count run out: the bar shows the balances it was counting to.
    for (int i = 0; i < StepsPerCount; ++i)
        world.Step();
    if (bar == nullptr || bar->ShownCash() != coins || bar->ShownDiamonds() != diamonds)
        state.SkipWithError("the bar did not count to the new balances");
}
BENCHMARK(BM_CurrencyBarCountStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
