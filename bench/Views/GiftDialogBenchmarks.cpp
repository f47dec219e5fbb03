// The gift dialog with ten gifts (coins, diamonds, four clothes, a hair group, make-up, a sticker
// x3 and a tattoo), shown and collected again and again after a warm-up, drawn headless at
// 450 x 974 through the whole engine frame on a virtual clock:
//   - new_views/show: gift views the grid did not have in an earlier show (the pools must give
//     the same views back: 0);
//   - allocs/flight_frame and flight_frame_ms: the frames from the Collect until the last gift has
//     landed (the grid clears as the fade begins);
//   - bench/Engine's BM_DrawnFrame is linked into this binary, so that the flights' frame is read
//     as a ratio to it in the same run:
//
//   build/release/bench/Views/bench_views --benchmark_filter='GiftDialog|BM_DrawnFrame/2'

#include "AllocationCounter.h"
#include "Framework/Core/Builders/PresenterBuilder.h"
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
#include "Support/RewardViewServices.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"
#include "Views/Gifts/GiftTemplates.h"
#include "Views/Gifts/GiftViewWithPath.h"
#include "Views/Gifts/GiftsGridView.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <set>
#include <vector>

namespace
{

using Drapo::Api::Rewards::GiftDialogModel;
using Drapo::PresentationLayer::Views::Gifts::GiftTemplates;
using Drapo::PresentationLayer::Views::Gifts::Dialogs::GiftDialog;
using namespace Platform::Engine;

class World
{
public:
    // One per benchmark run, ended with it: the engine's frame benchmarks make engines of their own.
    World()
    {
        Platform::MainThread::Bind();
        engine = std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
        renderer = std::make_unique<FrameRenderer>(*engine);
        GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        auto& canvas = canvasObject.AddComponent<Canvas>();
        container = std::make_unique<Platform::DI::DiContainer>();
        rewards = std::make_unique<ViewTests::RewardViewServices>();
        for (int id = 11; id <= 14; ++id)
            rewards->AddClothes(id, "Dress " + std::to_string(id), 4, "Maison Rose", 120);
        rewards->AddHairGroup(30, "Long waves", {301, 302});
        rewards->AddMakeUp(21, "Rouge");
        rewards->AddSticker(5, "Heart", 15);
        rewards->AddTattoo(7, "Rose");
        container->Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        rewards->BindInto(*container);
        dialog = &Instantiator(*container)
                      .InstantiateTemplateForComponent(GiftTemplates::Dialog(), &canvas.GetRectTransform());
    }
    ~World()
    {
        rewards.reset();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        container.reset();
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void Step() { engine->Step(16); }
    GiftDialog& Dialog() { return *dialog; }

    static GiftDialogModel TenGifts()
    {
        GiftDialogModel model;
        model.Header = "Well done!";
        model.Body = "Here is what you won";
        using namespace ViewTests;
        for (const auto& reward : {Coins(500), Diamonds(30), Clothes(11), Clothes(12), Clothes(13),
                                   Clothes(14), Hair(301), MakeUp(21), Sticker(5, 3), Tattoo(7)})
            model.Gifts.push_back({reward, -1});
        return model;
    }

private:
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<Platform::DI::DiContainer> container;
    std::unique_ptr<ViewTests::RewardViewServices> rewards;
    GiftDialog* dialog = nullptr;
};

struct Flights
{
    std::set<const void*> views;
    int newViews = 0;
    int shows = 0;
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    double seconds = 0;
};

// One show: the gifts slide in, then the Collect; the flights are measured until the grid has
// cleared, then the fade ends.
void ShowAndCollect(World& world, Flights* measured)
{
    GiftDialog& dialog = world.Dialog();
    auto shown = dialog.Show(World::TenGifts());
    benchmark::DoNotOptimize(shown.IsCompleted());
    auto& grid = *dialog.gridView.Get();
    for (int i = 0; i < 240 && grid.Active().size() < 10; ++i)
        world.Step();
    // Until the last slide-in has ended.
    for (int i = 0; i < 60; ++i)
        world.Step();
    if (measured != nullptr)
    {
        ++measured->shows;
        for (const auto& view : grid.Active())
            if (measured->views.insert(view.Get()).second && measured->shows > 1)
                ++measured->newViews;
    }
    dialog.Hide();
    const std::size_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    while (!grid.Active().empty() && frames < 600)
    {
        world.Step();
        ++frames;
    }
    if (measured != nullptr)
    {
        measured->seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        measured->allocations += AllocationCount() - before;
        measured->frames += frames;
    }
    for (int i = 0; i < 90 && dialog.GetGameObject().ActiveSelf(); ++i)
        world.Step();
}

void BM_GiftDialogTenGiftsShownAndCollected(benchmark::State& state)
{
    World world;
    for (int i = 0; i < 3; ++i)
        ShowAndCollect(world, nullptr);
    Flights flights;
    for (auto _ : state)
        ShowAndCollect(world, &flights);
    const double frames = static_cast<double>(std::max<std::int64_t>(flights.frames, 1));
    // The first measured show only names the views the warmed-up pools hand out.
    state.counters["new_views/show"] = static_cast<double>(flights.newViews) / std::max(flights.shows - 1, 1);
    state.counters["allocs/flight_frame"] = static_cast<double>(flights.allocations) / frames;
    state.counters["flight_frame_ms"] = flights.seconds * 1000.0 / frames;
    state.counters["flight_frames/show"] = frames / std::max(flights.shows, 1);
}
BENCHMARK(BM_GiftDialogTenGiftsShownAndCollected)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
