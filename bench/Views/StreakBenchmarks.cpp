// The streak dialog's row and coming rewards, after a warm-up:
//   - BM_StreakRowUpdateLevel: the row filled for a new level (14 points, the default window)
//     against a 500-entry reward table, alternating between two levels: time and allocations per
//     call (the points come back from the pool);
//   - BM_StreakFutureRewards: the coming rewards in groups of [3, 3, 3] from a level, over the
//     same table: time and allocations per call;
//   - BM_StreakRowTransitionFrame: a frame drawn headless at 450 x 974 while the row scrolls to
//     the current level, to be read as a ratio to BM_DrawnFrame (linked into this binary):
//
//   build/release/bench/Views/bench_views --benchmark_filter='Streak|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Timers/TimeConvertorService.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Services/Streaks/StreaksService.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/RewardViewServices.h"
#include "Views/ChallengeScreen/Streaks/StreakTemplates.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace
{

using namespace Platform::Engine;
using Drapo::ApplicationLayer::Streaks::StreakRemotesService;
using Drapo::ApplicationLayer::Streaks::StreakRewardConfig;
using Drapo::ApplicationLayer::Streaks::StreaksService;
using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::StreakPanel;
using Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::StreakTemplates;
using Drapo::Shared::Models::Rewards::Responses::StreakRewardModel;

// 500 rules: one placed reward on most levels up to 400, coins repeating every 3 levels from 2
// (skipping every 9th), diamonds every 7 from 5.
std::shared_ptr<StreaksService> Streaks()
{
    // The config goes into the remotes before the service is built over them, and the table
    // reaches the service through Initialize, so callers get a service that is ready to answer.
    auto remotes = std::make_shared<StreakRemotesService>();
    remotes->UpdateModel(StreakRewardConfig{{3, 3, 3}});
    auto service = std::make_shared<StreaksService>(remotes, nullptr);
    Drapo::Shared::Models::Users::Responses::InitializationResponse response;
    std::vector<StreakRewardModel> table;
    for (int id = 1; id <= 500; ++id)
    {
        StreakRewardModel rule;
        rule.Id = id;
        // Ids 1 and 2 carry the two repeating rules; every other id leaves the repeat fields at
        // their defaults and so places a single reward.
        if (id == 1)
        {
            rule.StreakLevel = 2;
            rule.RepeatLevelsInterval = 3;
            rule.SkipRepeatLevelsInterval = 9;
            rule.Reward = ViewTests::Coins(20);
        }
        else if (id == 2)
        {
            rule.StreakLevel = 5;
            rule.RepeatLevelsInterval = 7;
            rule.Reward = ViewTests::Diamonds(3);
        }
        else
        {
            // Integer division spreads ids 3 to 500 over levels 2 to 400 and lets some share a
            // level: id 3 gives 12 / 5 = 2, while ids 5 and 6 both give 4. The table therefore
            // also holds levels with more than one reward.
            rule.StreakLevel = id * 4 / 5;
            rule.Reward = ViewTests::Coins(id);
        }
        table.push_back(rule);
    }
    response.StreaksRewards = std::move(table);
    service->Initialize(response);
    return service;
}

// A headless engine with a canvas, the services the streak dialog resolves and the dialog itself,
// switched on. Each benchmark that needs the row makes its own and drops it at the end, so engines
// don't overlap.
class World
{
public:
    World()
    {
        Platform::MainThread::Bind();
        auto clock = std::make_shared<Platform::VirtualClock>();
        engine = std::make_unique<Engine>(EngineOptions{clock, ""});
        renderer = std::make_unique<FrameRenderer>(*engine);
        GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        auto& canvas = canvasObject.AddComponent<Canvas>();
        container = std::make_unique<Platform::DI::DiContainer>();
        rewards = std::make_unique<ViewTests::RewardViewServices>();
        // The fake time follows the same clock the engine was given, so the dialog's time and the
        // frames share one source instead of the wall clock.
        timeSync->FollowClock(Platform::DateTime(2026, 12, 29, 10, 0, 0, Platform::DateTimeKind::Utc), *clock);
        container->Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        // The view pool is made by the services' binding.
        rewards->BindInto(*container);
        rewards->pools->Bind(StreakTemplates::Point());
        rewards->pools->Bind(StreakTemplates::RewardPoint());
        container->Bind<Framework::Core::TimeSynchronizer::ITimeSync>().FromInstance(timeSync);
        container->Bind<Framework::Timers::ITimeConvertorService>().To<Framework::Timers::TimeConvertorService>().AsSingle();
        container->Bind<Drapo::Api::Rewards::IStreaksService>().FromInstance(streaks);
        // The dialog is instantiated through the container, so this comes after the bindings and
        // the pool templates above.
        auto& dialog =
            Instantiator(*container).InstantiateTemplateForComponent(StreakTemplates::FlowDialog(), &canvas.GetRectTransform());
        dialog.GetGameObject().SetActive(true);
        panel = dialog.panel.Get();
    }
    ~World()
    {
        // The order is deliberate: the renderer was built over the engine and goes before it, and
        // the container goes last. Left to the members' reverse declaration order, the container
        // would be destroyed before the engine.
        rewards.reset();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        container.reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step() { engine->Step(16); }

    // Built by its initializer before the constructor body runs, which is why the body can already
    // bind it; the same holds for timeSync.
    std::shared_ptr<StreaksService> streaks = Streaks();
    // Borrowed from the dialog made in the constructor, not owned here.
    StreakPanel* panel = nullptr;

private:
    std::shared_ptr<Support::Fakes::FakeTimeSync> timeSync = std::make_shared<Support::Fakes::FakeTimeSync>();
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<Platform::DI::DiContainer> container;
    std::unique_ptr<ViewTests::RewardViewServices> rewards;
};

void BM_StreakRowUpdateLevel(benchmark::State& state)
{
    World world;
    // Ten calls end on level 101 (i = 9) and the measured loop starts at 100, so even the first
    // measured call changes the level.
    for (int i = 0; i < 10; ++i)
        world.panel->UpdateLevel(100 + i % 2);
    std::size_t allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        world.panel->UpdateLevel(100 + calls % 2);
        // Adding up the difference around the call alone keeps allocations made elsewhere in the
        // loop out of the figure.
        allocations += AllocationCount() - before;
        ++calls;
    }
    state.counters["allocs/call"] = static_cast<double>(allocations) / std::max<std::int64_t>(calls, 1);
}
BENCHMARK(BM_StreakRowUpdateLevel)->Unit(benchmark::kMicrosecond);

void BM_StreakFutureRewards(benchmark::State& state)
{
    // The service is asked directly, so no engine or dialog is needed.
    auto streaks = Streaks();
    for (int i = 0; i < 10; ++i)
        benchmark::DoNotOptimize(streaks->GetFutureRewards(100));
    std::size_t allocations = 0;
    std::int64_t calls = 0;
    for (auto _ : state)
    {
        const std::size_t before = AllocationCount();
        // The level cycles through 100 to 149, so the result averages over different distances to
        // the coming rewards rather than one fixed position.
        benchmark::DoNotOptimize(streaks->GetFutureRewards(100 + calls % 50));
        allocations += AllocationCount() - before;
        ++calls;
    }
    state.counters["allocs/call"] = static_cast<double>(allocations) / std::max<std::int64_t>(calls, 1);
}
BENCHMARK(BM_StreakFutureRewards)->Unit(benchmark::kMicrosecond);

void BM_StreakRowTransitionFrame(benchmark::State& state)
{
    World world;
    // Half a second fits inside the 32 frames stepped below: 32 x 16 ms = 512 ms.
    world.panel->levelTransitionDuration = 0.5f;
    std::int64_t frames = 0;
    double seconds = 0;
    for (auto _ : state)
    {
        world.panel->UpdateLevel(100 + frames % 2);
        world.panel->RunLevelTransition();
        // The clock starts after the row is filled and the transition launched, so
        // transition_frame_ms covers the frames alone, while the benchmark's own time includes
        // that preparation.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 32; ++i)
            world.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += 32;
    }
    state.counters["transition_frame_ms"] = seconds * 1000.0 / std::max<std::int64_t>(frames, 1);
}
// Ten fixed iterations make 320 frames. The reported time is for a whole transition of 32 frames;
// the counter is the one to compare with a single drawn frame.
BENCHMARK(BM_StreakRowTransitionFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
