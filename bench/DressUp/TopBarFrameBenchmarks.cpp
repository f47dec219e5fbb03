// What the dress-up screen's top bar costs a frame while it animates: the submit checker (its ring,
// glow and fill) and the dress-code total with its blinker, over the view tests' fakes (the dress
// code's answers follow the look), drawn headless at 450 x 974 through the whole engine frame on
// a virtual clock of 16 ms frames. The challenge asks for two skirts and a hat.
//
// BM_TopBarAnimatedFrame/1: a new look every 48 frames, in turn one skirt (the ring fills to a
// third, the blinker blinks), a skirt and a hat (two thirds), two skirts and a hat (complete: the
// ring fills, the checker flashes and its glow grows and fades, the blinker stops), no clothes
// (the ring empties, the way back undoes the flash, the blinker starts again);
// BM_TopBarAnimatedFrame/0: the complete look, still. CPU per frame (median and 95th percentile
// as counters) and allocations per frame after a warm-up of two rounds (`allocs/frame`, the
// looks' announcements included, `allocs/look` those of the announcements' own calls).
// bench/Engine's BM_DrawnFrame is linked into this binary, so that one run measures both:
//
//   build/release/bench/DressUp/bench_dressup --benchmark_filter='TopBarAnimated|BM_DrawnFrame/2'

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FrameSpread.h"
#include "BarServices.h"
#include "DressUp/TopBar/TopBarServices.h"
#include "Platform/Core/MainThread.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/DressUp/FakeDressUpService.h"
#include "Support/Fakes/DressUp/FakeItems.h"
#include "Support/Fakes/Routing/FakeRouters.h"
#include "Views/DressUp/DressCode/DressCodeTemplates.h"
#include "Views/DressUp/DressCode/DressCodeViews.h"
#include "Views/DressUp/TopBar/TopBarTemplates.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

using namespace Platform::Engine;
using Drapo::DressUp::Views::TopBar::CheckerView;
using Drapo::PresentationLayer::Views::DressUp::Views::DressCode::DressCodeTemplates;
using Drapo::PresentationLayer::Views::DressUp::Views::TopBar::TopBarTemplates;
using Clothes = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
using Requirement = Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel;

constexpr int Skirts = 12;
constexpr int Hats = 13;
constexpr int FramesPerLook = 48;

Requirement Condition(int id, int count, int category)
{
    Requirement condition;
    condition.RequirementId = id;
    condition.Text = std::string(category == Skirts ? "Two skirts" : "A hat");
    condition.ExpectedCount = count;
    Drapo::Shared::Models::Dressup::Bidirectional::ClothesFilterModel filter;
    filter.CategoryId = category;
    condition.Filter = filter;
    return condition;
}

RectTransform& PlaceAt(Component& made, Vector2 position)
{
    auto& rect = static_cast<RectTransform&>(made.GetGameObject().GetTransform());
    rect.SetAnchoredPosition(position);
    return rect;
}

// The checker and the dress-code total on the screen, over a challenge of two conditions.
class TopBar
{
public:
    TopBar()
    {
        Platform::MainThread::Bind();
        renderer = std::make_unique<FrameRenderer>(*engine);
        canvas = &GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();

        base.Bind(container);
        base.pools->Bind(DressCodeTemplates::Item());
        container.Bind<Drapo::DressUpServices::IDressUpService>().FromInstance(dressUp);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::Routing::IRouter>().FromInstance(router);
        container.Bind<Drapo::ApplicationLayer::UserServices::ISelectedChallengeService>().FromInstance(selected);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        container.Bind<Drapo::DressUpServices::IItems>().FromInstance(items);
        top.Bind(container);
        container.Start();
        // The fakes' records would grow with every frame.
        for (auto* log : {&top.dressCode->calls, &dressUp->calls, &top.events->calls, &items->calls, &tutorialEvents->calls})
            log->Stop();
        base.texts->sheet["En"]["UI/DresscodeProgress"] = "{0} of {1}";

        const std::vector<Requirement> conditions{Condition(1, 2, Skirts), Condition(2, 1, Hats)};
        auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
        challenge->Id = 12;
        challenge->Requirements = conditions;
        selected->SetSelectedChallenge(challenge);
        top.dressCode->conditions = conditions;
        top.dressCode->onProgress = [this](const Network::Data::Look&, auto, int) { return progress; };
        Wear(2, 1);

        checker = &Instantiator(container).InstantiateTemplateForComponent(TopBarTemplates::Checker(), &canvas->GetRectTransform());
        PlaceAt(*checker, {380.0f, 1000.0f});
        auto& total = Instantiator(container).InstantiateTemplateForComponent(DressCodeTemplates::Total(), &canvas->GetRectTransform());
        PlaceAt(total, {-300.0f, 1000.0f});
        blinker = total.GetGameObject().GetComponentInChildren<
            Drapo::PresentationLayer::Views::DressUp::Views::DressCode::Blinker::DressCodeAnimationView>();
        Settle(30);
    }
    ~TopBar()
    {
        Tweens::Clear();
        renderer.reset();
        engine.reset();
    }
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    // A look of `skirts` skirts and `hats` hats, made current, announced and drawn.
    void Wear(int skirts, int hats)
    {
        auto look = std::make_shared<Network::Data::Look>();
        int id = 100;
        for (auto [category, count] : {std::pair{Skirts, skirts}, std::pair{Hats, hats}})
            for (int i = 0; i < count; ++i, ++id)
            {
                auto item = std::make_shared<Clothes>();
                item->Id = id;
                item->CategoryId = category;
                item->SubCategoryId = id;
                look->Add(item);
            }
        const int met = (skirts >= 2 ? 1 : 0) + (hats >= 1 ? 1 : 0);
        progress = static_cast<float>(std::min(skirts, 2) + std::min(hats, 1)) / 3.0f;
        top.dressCode->readyCount = met;
        top.dressCode->dresscodeComplete = met == 2;
        dressUp->look = look;
        dressUp->lookModelsUpdated.OnNext(look);
        dressUp->lookImagesUpdated.OnNext(look);
    }
    void Step() { engine->Step(16); }
    void Settle(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
    std::unique_ptr<FrameRenderer> renderer;
    Canvas* canvas = nullptr;
    Platform::DI::DiContainer container;
    DressUpBench::BarServices base;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier = std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Support::Fakes::FakeRouter> router = std::make_shared<Support::Fakes::FakeRouter>();
    std::shared_ptr<Drapo::ApplicationLayer::UserServices::SelectedChallengeService> selected =
        std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    std::shared_ptr<Support::Fakes::FakeItems> items = std::make_shared<Support::Fakes::FakeItems>();
    DressUpTests::TopBarServices top;
    // The look's progress against the dress code (the outfit's own checks are met).
    float progress = 0.0f;
    CheckerView* checker = nullptr;
    Drapo::PresentationLayer::Views::DressUp::Views::DressCode::Blinker::DressCodeAnimationView* blinker = nullptr;
};

void BM_TopBarAnimatedFrame(benchmark::State& state)
{
    const bool animating = state.range(0) != 0;
    state.SetLabel(animating ? "ring, glow and blinker" : "still");
    TopBar bar;
    if (bar.checker == nullptr || bar.blinker == nullptr)
        return state.SkipWithError("the top bar has no checker or no blinker");
    // The looks in turn: skirts and hats worn.
    const std::pair<int, int> looks[] = {{1, 0}, {1, 1}, {2, 1}, {0, 0}};
    std::int64_t frame = 0;
    std::size_t lookAllocations = 0;
    std::int64_t looksWorn = 0;
    std::int64_t flashFrames = 0;
    std::int64_t blinkFrames = 0;
    const auto step = [&]
    {
        if (animating && frame % FramesPerLook == 0)
        {
            const auto [skirts, hats] = looks[(frame / FramesPerLook) % 4];
            const std::size_t before = AllocationCount();
            bar.Wear(skirts, hats);
            lookAllocations += AllocationCount() - before;
            ++looksWorn;
        }
        bar.Step();
        flashFrames += bar.checker->Flashing() ? 1 : 0;
        blinkFrames += bar.blinker->Presenter()->Animating() ? 1 : 0;
        ++frame;
    };
    // Warm-up: two rounds of the four looks.
    for (int i = 0; i < 8 * FramesPerLook; ++i)
        step();
    if (animating && (flashFrames == 0 || blinkFrames == 0))
        return state.SkipWithError(("the checker never flashed or the blinker never blinked: flash frames " +
                                    std::to_string(flashFrames) + ", blink frames " + std::to_string(blinkFrames))
                                       .c_str());
    lookAllocations = 0;
    looksWorn = 0;
    flashFrames = 0;
    blinkFrames = 0;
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
    {
        state.counters["allocs/look"] = static_cast<double>(lookAllocations) / static_cast<double>(std::max<std::int64_t>(looksWorn, 1));
        state.counters["flash_share"] = static_cast<double>(flashFrames) / count;
        state.counters["blink_share"] = static_cast<double>(blinkFrames) / count;
    }
    ReportSpread(state, seconds);
}
BENCHMARK(BM_TopBarAnimatedFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 1);

} // namespace
