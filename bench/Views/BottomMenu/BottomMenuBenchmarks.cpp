// What the home screen's bottom menu costs a frame: the home screen (20 open cards, 5 upcoming)
// with the menu's six buttons (Home lit), drawn headless at 450 x 974 through the whole engine
// frame on a virtual clock of 16 ms frames, after a warm-up:
//   - BM_HomeFrameWithBottomMenu/0: still (no badge changes);
//   - BM_HomeFrameWithBottomMenu/1: the Streak button's badge animating, set on and off every
//     16 frames (each change fades it in or out over 0.2 s), so that a third of the frames or more
//     run its fade;
//   - BM_HomeFrameWithInfoPanel: still, with the info panel showing two notifiers (two results to
//     collect and a streak breaking in five hours, its countdown rewritten every second);
// CPU per frame (median and 95th percentile as counters) and allocations per frame after the
// warm-up (`allocs/frame`, the badge changes included; `allocs/change`, those of the changes'
// own calls). bench/Engine's BM_DrawnFrame is linked in, so that the frame reads as a ratio to it
// in the same run:
//
//   build/release/bench/Views/BottomMenu/bench_bottom_menu
//   --benchmark_filter='HomeFrameWithBottomMenu|HomeFrameWithInfoPanel|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "FrameSpread.h"
#include "HomeScreenWorld.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuItemView.h"
#include "Views/ChallengeScreen/BottomMenu/BottomMenuView.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>

namespace
{

using namespace HomeScreenBench;
using Drapo::Api::Navigation::NavigationState;
using Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::BottomMenuView;

constexpr int FramesPerChange = 16;

void BM_HomeFrameWithBottomMenu(benchmark::State& state)
{
    const bool animating = state.range(0) != 0;
    state.SetLabel(animating ? "badge animating" : "still");
    World world(true);
    world.services->ShowOpen(world.Open(1, 20));
    world.services->ShowUpcoming(world.Upcoming(100, 5));
    GameObject* screen = GameObject::Find("ChallengesCanvas");
    BottomMenuView* menu = screen != nullptr ? screen->GetComponentInChildren<BottomMenuView>() : nullptr;
    if (menu == nullptr || menu->Item(NavigationState::Streak) == nullptr)
        return state.SkipWithError("the home screen shows no menu with a Streak button");
    auto& badges = *world.services->bottomMenu;
    bool on = false;
    std::int64_t frame = 0;
    std::size_t changeAllocations = 0;
    std::int64_t changes = 0;
    const auto step = [&]
    {
        if (animating && frame % FramesPerChange == 0)
        {
            on = !on;
            const std::size_t before = AllocationCount();
            badges.SetNotification({on, NavigationState::Streak});
            changeAllocations += AllocationCount() - before;
            ++changes;
        }
        world.Step();
        ++frame;
    };
    // Warm-up: the cards laid out, the fades' tweens made once each way.
    for (int i = 0; i < 8 * FramesPerChange; ++i)
        step();
    if (animating && (menu->Item(NavigationState::Streak)->NotificationActive() != on))
        return state.SkipWithError("the badge does not follow its changes");
    changeAllocations = 0;
    changes = 0;
    // The fake server clock's call log grows with every countdown tick: the game's clock keeps none.
    world.services->timeSync->calls.Stop();
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        if (seconds.size() < seconds.capacity())
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    const double count = static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / count;
    if (animating)
        state.counters["allocs/change"] =
            static_cast<double>(changeAllocations) / static_cast<double>(std::max<std::int64_t>(changes, 1));
    ReportSpread(state, seconds);
}
BENCHMARK(BM_HomeFrameWithBottomMenu)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 1);

std::shared_ptr<Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse> WaitingResult(int id)
{
    Drapo::Shared::Models::Rewards::Responses::ChallengeModel challenge;
    challenge.Id = id;
    Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel result;
    result.ResultsCalculated = true;
    return std::make_shared<Drapo::Shared::Models::Rewards::Responses::UserChallengeResponse>(challenge, result,
                                                                                              std::nullopt);
}

void BM_HomeFrameWithInfoPanel(benchmark::State& state)
{
    state.SetLabel("two notifiers, countdown ticking");
    World world(true);
    world.services->localization->sheet["En"]["UI/BottomMenu_StreakNotifierFormat"] = "{0}:{1}:{2}";
    world.services->streaks->SetCurrent(3, world.services->Now() + Platform::TimeSpan::FromHours(5));
    world.services->streaks->timeLeft = Platform::TimeSpan::FromHours(5);
    world.services->streaks->updated.OnNext(Platform::Unit{});
    world.services->cards->completed.OnNext(
        std::make_shared<const Support::Fakes::FakeChallengeCardsService::CompletedList>(
            Support::Fakes::FakeChallengeCardsService::CompletedList{WaitingResult(1), WaitingResult(2)}));
    world.services->ShowOpen(world.Open(1, 20));
    world.services->ShowUpcoming(world.Upcoming(100, 5));
    for (int i = 0; i < 120; ++i)
        world.Step();
    GameObject* results = GameObject::Find("ChallengeNotifier");
    GameObject* streak = GameObject::Find("StreakNotifier");
    if (results == nullptr || streak == nullptr)
        return state.SkipWithError("the home screen shows no results and streak notifiers");
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        if (seconds.size() < seconds.capacity())
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    ReportSpread(state, seconds);
}
BENCHMARK(BM_HomeFrameWithInfoPanel)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
