// A challenge's common result dialog with ten gifts (coins, diamonds, four clothes, a hair group,
// make-up, a sticker x3 and a tattoo, at thresholds 0.5 to 5 stars, the player at 5 stars), shown
// and collected again and again after a warm-up, drawn headless at 450 x 974 through the whole
// engine frame on a virtual clock of 16 ms frames; each showing claims from a fake server and
// applies the claim to a real wallet on Collect:
//   - new_views/show: gift views the grid did not have in an earlier showing (the pool must give
//     the same views back: 0);
//   - allocs/collect: the Collect tap's own call (the claim applied to the wallet, the flights
//     started);
//   - allocs/flight_frame and flight_frame_ms: the frames from the Collect until the gifts have
//     flown and the dialog's close wait completes;
//   - longest_frame_ms: the longest frame of a showing (opening, reveal, flights and hide), the
//     largest over the run; frame_ms: the mean frame of the showings;
//   - bench/Engine's BM_DrawnFrame is linked into this binary, so that the frames are read as
//     ratios to it in the same run:
//
//   build/rel/bench/Views/ResultDialogs/bench_result_dialogs --benchmark_filter='ResultDialog|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Gifts/ChallengeResultDialogServices.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/VirtualClock.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <set>

namespace
{

using namespace Platform::Engine;
using ViewTests::ResultDialogs::CommonChallengeGiftDialog;

class World
{
public:
    // One per benchmark run, ended with it: the engine's frame benchmarks make engines of their own.
    World()
    {
        Platform::MainThread::Bind();
        engine = std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
        renderer = std::make_unique<FrameRenderer>(*engine);
        GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
        container = std::make_unique<Platform::DI::DiContainer>();
        views = std::make_unique<ViewTests::RewardViewServices>();
        container->Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        views->BindInto(*container);
        for (int id = 12; id <= 15; ++id)
            views->AddClothes(id, "Dress " + std::to_string(id), 4, "Maison Rose", 120);
        views->AddHairGroup(30, "Long waves", {301, 302});
        views->AddMakeUp(21, "Rouge");
        views->AddSticker(5, "Heart", 15);
        views->AddTattoo(7, "Rose");
        services = std::make_unique<ViewTests::ChallengeResultDialogServices>(*container, *views);
        services->MakeDialogs(*container, *views,
                              {Framework::Dialogs::DialogPrefab::Of(
                                  ViewTests::ResultDialogs::ChallengeResultDialogTemplates::Common())});
        Step();
        dialog = services->FindDialog<CommonChallengeGiftDialog>();
    }
    ~World()
    {
        services.reset();
        views.reset();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        container.reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // One frame; the seconds it took.
    double Step()
    {
        const auto start = std::chrono::steady_clock::now();
        engine->Step(16);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    CommonChallengeGiftDialog* Dialog() const { return dialog; }

    // Ten gifts at 0.5 to 5 stars, the player at 5 stars and third place.
    ViewTests::ChallengeRewardDialogModel TenGifts()
    {
        using namespace ViewTests;
        return services->Result(2, 5.0, 9,
                                {{Coins(500), 0.5}, {Diamonds(30), 1.0}, {Clothes(12), 1.5}, {Clothes(13), 2.0},
                                 {Clothes(14), 2.5}, {Clothes(15), 3.0}, {Hair(301), 3.5}, {MakeUp(21), 4.0},
                                 {Sticker(5, 3), 4.5}, {Tattoo(7), 5.0}});
    }

private:
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<Platform::DI::DiContainer> container;
    std::unique_ptr<ViewTests::RewardViewServices> views;
    std::unique_ptr<ViewTests::ChallengeResultDialogServices> services;
    CommonChallengeGiftDialog* dialog = nullptr;
};

struct Showings
{
    std::set<const void*> views;
    int newViews = 0;
    int shows = 0;
    int incomplete = 0;
    std::size_t collectAllocations = 0;
    std::size_t flightAllocations = 0;
    std::int64_t flightFrames = 0;
    double flightSeconds = 0;
    std::int64_t frames = 0;
    double seconds = 0;
    double longest = 0;
};

// One showing: the opening and the reveal until Collect answers, the Collect, the flights until
// the close wait completes, then the hide until the dialog is off.
void ShowAndCollect(World& world, Showings* measured)
{
    CommonChallengeGiftDialog& dialog = *world.Dialog();
    std::int64_t frames = 0;
    double seconds = 0;
    double longest = 0;
    const auto step = [&]
    {
        const double took = world.Step();
        ++frames;
        seconds += took;
        longest = std::max(longest, took);
        return took;
    };
    auto shown = dialog.Show(world.TenGifts());
    auto closed = dialog.WaitForClosed();
    // Collect answers once the opening has played and the gifts are in.
    for (int i = 0; i < 1000 && !shown.IsCompleted(); ++i)
        step();
    for (int i = 0; i < 1000 && !dialog.collectButton->Interactable(); ++i)
        step();
    bool complete = dialog.collectButton->Interactable() && dialog.giftsView->ActiveGifts().size() == 10;
    if (measured != nullptr)
    {
        ++measured->shows;
        for (const auto& view : dialog.giftsView->ActiveGifts())
            if (measured->views.insert(view.Get()).second && measured->shows > 1)
                ++measured->newViews;
    }
    const std::size_t tapped = AllocationCount();
    dialog.collectButton->OnClick().Invoke();
    const std::size_t before = AllocationCount();
    const std::size_t collectAllocations = before - tapped;
    std::int64_t flightFrames = 0;
    double flightSeconds = 0;
    while (!closed.IsCompleted() && flightFrames < 600)
    {
        flightSeconds += step();
        ++flightFrames;
    }
    const std::size_t flightAllocations = AllocationCount() - before;
    for (int i = 0; i < 120 && dialog.GetGameObject().ActiveSelf(); ++i)
        step();
    complete = complete && closed.IsCompleted() && !dialog.GetGameObject().ActiveSelf();
    if (measured != nullptr)
    {
        measured->incomplete += complete ? 0 : 1;
        measured->collectAllocations += collectAllocations;
        measured->flightAllocations += flightAllocations;
        measured->flightFrames += flightFrames;
        measured->flightSeconds += flightSeconds;
        measured->frames += frames;
        measured->seconds += seconds;
        measured->longest = std::max(measured->longest, longest);
    }
}

void BM_ResultDialogTenGiftsRevealedAndCollected(benchmark::State& state)
{
    World world;
    if (world.Dialog() == nullptr)
        return state.SkipWithError("the dialog system gives no common result dialog");
    for (int i = 0; i < 3; ++i)
        ShowAndCollect(world, nullptr);
    Showings showings;
    for (auto _ : state)
        ShowAndCollect(world, &showings);
    if (showings.incomplete > 0)
        return state.SkipWithError("a showing did not reveal ten gifts, take the Collect or close");
    const double flightFrames = static_cast<double>(std::max<std::int64_t>(showings.flightFrames, 1));
    const double frames = static_cast<double>(std::max<std::int64_t>(showings.frames, 1));
    // The first measured showing only names the views the warmed-up pool hands out.
    state.counters["new_views/show"] = static_cast<double>(showings.newViews) / std::max(showings.shows - 1, 1);
    state.counters["allocs/collect"] = static_cast<double>(showings.collectAllocations) / std::max(showings.shows, 1);
    state.counters["allocs/flight_frame"] = static_cast<double>(showings.flightAllocations) / flightFrames;
    state.counters["flight_frame_ms"] = showings.flightSeconds * 1000.0 / flightFrames;
    state.counters["flight_frames/show"] = flightFrames / std::max(showings.shows, 1);
    state.counters["frame_ms"] = showings.seconds * 1000.0 / frames;
    state.counters["frames/show"] = frames / std::max(showings.shows, 1);
    state.counters["longest_frame_ms"] = showings.longest * 1000.0;
}
BENCHMARK(BM_ResultDialogTenGiftsRevealedAndCollected)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
