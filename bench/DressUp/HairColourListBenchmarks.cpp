// What a tap on a hair style costs until its colours show: the hair styles' list (12 styles) and
// the hair colours' list side by side as the dress-up screen has them, over the view tests' card
// services and fakes, drawn headless at 450 x 974 through the whole engine frame on a virtual
// clock of 16 ms frames; the hair service answers a style's colours (24 each, their icons in the
// in-memory picture store) in the call that asks for them, as a cached catalogue does.
//
// BM_HairGroupTapToFirstColourRows: a tap on another style's card, then frames until the colours'
// list has bound its first row of that style's colours (`frames_to_rows`: 0 when the tap's own
// call binds them) and the frame that draws them (the timed part), then ten frames more, not
// timed (`after_frame_ms`: the icons and the worn line settling);
// allocations per tap until the rows (`allocs/tap`). bench/Engine's BM_DrawnFrame is linked into
// this binary, so that one run measures both:
//
//   build/release/bench/DressUp/bench_dressup --benchmark_filter='HairGroupTap|BM_DrawnFrame/2'

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BarServices.h"
#include "DressUp/Cards/CardTestSupport.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/Fakes/DressUp/FakeItemLists.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/User/FakeUserItems.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Views/DressUp/Lists/SelectorListsTemplates.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::DressUp::Views::Clothes::SelectorListsTemplates;
using Drapo::DressUp::Views::Clothes::Hair::HairColorsView;
using Drapo::DressUp::Views::Clothes::Hair::HairGroupView;

// Style ids run from 1 to 12 and are also the scale of the icons' blue channel: 20 * 12 = 240
// still fits a byte, while a thirteenth style would give 260 and wrap to 4.
constexpr int Styles = 12;
// This must stay below 100 for the model ids (style * 100 + colour) to remain unique. The icons'
// red channel sets a tighter bound: 40 + 8 * 24 = 232 fits a byte, but 27 colours would reach 256
// and wrap to 0.
constexpr int ColoursPerStyle = 24;

// Builds the whole screen in its constructor: bindings first, then the fixture data, then the two
// views, and last the styles pushed through the fake hair service. After that a caller only taps,
// steps frames and asks whether the colours have arrived. The two lists are linked by the service
// alone: a tap makes it publish a style's colours, which the colours' list picks up.
class HairLists
{
public:
    HairLists()
    {
        Platform::MainThread::Bind();
        renderer = std::make_unique<FrameRenderer>(*engine);
        canvas = &GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        container.Bind<Platform::ILogger>().FromInstance(quiet.quiet);
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        services.Bind(container, dressUp, true);
        container.Bind<Drapo::Api::Localization::ILocalization>().FromInstance(services.localization);
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        container.Bind<Drapo::ApplicationLayer::Tutorial::ITutorialService>().FromInstance(tutorial);
        container.Bind<Drapo::ApplicationLayer::UserServices::IDressUpViewService>().FromInstance(dressUpView);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserHairService>().FromInstance(userHair);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserMakeUpService>().FromInstance(userMakeUp);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IHairService>().FromInstance(hair);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IMakeUpService>().FromInstance(makeUps);
        container.Bind<Drapo::ApplicationLayer::Cache::ISkinService>().FromInstance(skins);
        container.Start();
        services.Resolve(container);
        // The fakes' call logs are stopped before any tap, so that recording calls does not add to
        // the counted allocations.
        for (auto* log : {&hair->calls, &dressUp->calls, &profile->calls, &services.vibration->calls})
            log->Stop();
        services.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        // Above the UnlocksAtLevel of 1 that each style gets below, so the player's level locks
        // none of them.
        profile->level = 20;
        DressupImagesUrls urls;
        // The pattern has to produce the names under which the icons are stored below: model 205
        // has its picture at hair/205_icon.png. The setting is static, which is why the destructor
        // resets it.
        urls.HairImage = std::string("hair/{0}_{1}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        for (int colour = 1; colour <= ColoursPerStyle; ++colour)
            DressUpFakes::FakeCatalogue::Put(catalogue->colors,
                                             ColorModel{colour, "Colour " + std::to_string(colour), "A0522D", colour, false});
        auto groups = std::make_shared<std::vector<std::shared_ptr<const HairGroupModel>>>();
        for (int style = 1; style <= Styles; ++style)
        {
            HairGroupModel group;
            group.Id = style;
            group.Name = "Style " + std::to_string(style);
            group.UnlocksAtLevel = 1;
            group.DefaultColorId = 1;
            // The same models are kept twice: as shared pointers for the service's answer to a
            // tap, and by value inside the group itself.
            auto colours = std::make_shared<std::vector<std::shared_ptr<const HairModel>>>();
            std::vector<HairModel> models;
            for (int colour = 1; colour <= ColoursPerStyle; ++colour)
            {
                HairModel model;
                // The style is part of the id, so style 2 with colour 5 is 205 and no two styles
                // share a model. ShowsColoursOf relies on this to tell a new card from one of the
                // former style.
                model.Id = style * 100 + colour;
                model.HairGroupId = style;
                model.ColorId = colour;
                // Every third colour costs nothing and the others rise with their number: colour 3
                // is 0, colour 4 is 200. The list thus holds both free and priced cards.
                model.Price = colour % 3 == 0 ? 0 : 50 * colour;
                models.push_back(model);
                colours->push_back(std::make_shared<const HairModel>(model));
                // Red follows the colour and blue the style, so each model has an icon of its own.
                pictures->Add("hair/" + std::to_string(model.Id) + "_icon.png", 96, 96,
                              {static_cast<std::uint8_t>(40 + 8 * colour), 70, static_cast<std::uint8_t>(20 * style), 255});
            }
            group.HairModels = std::move(models);
            coloursOf[style] = colours;
            groups->push_back(std::make_shared<const HairGroupModel>(group));
        }
        // Publishes inside the asking call, so no frame is spent waiting for the service. A null
        // group is ignored; a style id missing from coloursOf makes at() throw, so the map is
        // filled before the groups are published.
        hair->onFetchColors = [this](const std::shared_ptr<const HairGroupModel>& group)
        {
            if (group)
                hair->colors.OnNext(coloursOf.at(group->Id));
        };
        // The centres are 562 apart and each place is 560 wide, which leaves a gap of 2 between
        // the lists.
        auto& left = Place("StylesPlace", {-281.0f, 0.0f});
        auto& right = Place("ColoursPlace", {281.0f, 0.0f});
        styles = &Instantiator(container).InstantiateTemplateForComponent(SelectorListsTemplates::HairGroups(), &left);
        colours = &Instantiator(container).InstantiateTemplateForComponent(SelectorListsTemplates::HairColors(), &right);
        // Both views live through one frame before the groups arrive; the 60 frames after that
        // give the screen 960 ms of virtual time to settle before the first tap.
        Step();
        hair->groups.OnNext(groups);
        Settle(60);
    }
    // The order matters: the services end while the scene still exists, and the renderer goes
    // before the engine it was built on. The engine is reset here because the container and most
    // fakes are declared after it, and would otherwise be destroyed first. Tweens and image URLs
    // are static state that would outlive this object.
    ~HairLists()
    {
        services.End();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }
    // The hair service's callback holds `this`, so the object must stay where it was built;
    // deleting the copies rules out implicit moves too.
    HairLists(const HairLists&) = delete;
    HairLists& operator=(const HairLists&) = delete;

    // Whether the colours' list shows the colours of `style`, its first row bound.
    bool ShowsColoursOf(int style) const
    {
        const auto& data = colours->Data();
        if (!data || data->empty() || data->front()->HairGroupId != style)
            return false;
        // Matching data is not enough, since the list can hold the new colours before a card is
        // bound to them; the first entry needs an active card as well.
        return colours->ActiveItems().contains(data->front()->Id);
    }
    // Taps the card of `style` in the styles' list; false without one.
    bool Tap(int style)
    {
        // Active cards are keyed by style id. An entry may also refer to a card that no longer
        // exists, hence the null check.
        const auto found = styles->ActiveItems().find(style);
        if (found == styles->ActiveItems().end() || found->second.Get() == nullptr)
            return false;
        // Invokes the button's click event directly, so the measured time holds no pointer input
        // or hit testing.
        found->second.Get()->itemButton->OnClick().Invoke();
        return true;
    }
    void Step() { engine->Step(16); }
    void Settle(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    DressUpBench::BarServices quiet;
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    // Takes the picture store and the logger, so it has to be declared after both.
    Support::ScopedImageLoaderServices loaderServices{pictures, quiet.quiet};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
    std::unique_ptr<FrameRenderer> renderer;
    Canvas* canvas = nullptr;
    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    CardTests::CardServices services;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier = std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::shared_ptr<DressUpFakes::FakeDressUpViewService> dressUpView = std::make_shared<DressUpFakes::FakeDressUpViewService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeUserHair> userHair = std::make_shared<Support::Fakes::FakeUserHair>();
    std::shared_ptr<Support::Fakes::FakeUserMakeUp> userMakeUp = std::make_shared<Support::Fakes::FakeUserMakeUp>();
    std::shared_ptr<Support::Fakes::FakeHairService> hair = std::make_shared<Support::Fakes::FakeHairService>();
    std::shared_ptr<Support::Fakes::FakeMakeUpService> makeUps = std::make_shared<Support::Fakes::FakeMakeUpService>();
    std::shared_ptr<Support::Fakes::FakeSkinService> skins = std::make_shared<Support::Fakes::FakeSkinService>();
    std::map<int, std::shared_ptr<const std::vector<std::shared_ptr<const HairModel>>>> coloursOf;
    // Both views belong to the scene; these pointers are invalid once the engine is reset.
    HairGroupView* styles = nullptr;
    HairColorsView* colours = nullptr;

private:
    RectTransform& Place(const char* name, Vector2 at)
    {
        auto& place = static_cast<RectTransform&>(
            GameObject::CreateWithTransform<RectTransform>(name, &canvas->GetRectTransform()).GetTransform());
        place.SetSizeDelta({560.0f, 1400.0f});
        place.SetAnchoredPosition(at);
        return place;
    }
};

void BM_HairGroupTapToFirstColourRows(benchmark::State& state)
{
    HairLists lists;
    // The taps alternate between styles 1 and 2, so two cards are needed.
    if (lists.styles->ActiveItems().size() < 2)
        return state.SkipWithError("the styles' list shows fewer than two cards");
    int style = 1;
    std::int64_t taps = 0;
    std::int64_t framesToRows = 0;
    std::size_t allocations = 0;
    double afterSeconds = 0;
    std::int64_t afterFrames = 0;
    const auto tap = [&](bool measured)
    {
        // Switches on every call, so a tap never lands on the style already shown. The four
        // warm-up taps go 2, 1, 2, 1, and the first timed one goes to 2.
        style = style == 1 ? 2 : 1;
        const std::size_t before = AllocationCount();
        if (!lists.Tap(style))
            return false;
        int frames = 0;
        // Checks before stepping, so rows bound by the tap itself count as 0 frames. After 100
        // frames, 1.6 s of virtual time, the tap counts as failed.
        for (; frames < 100 && !lists.ShowsColoursOf(style); ++frames)
            lists.Step();
        if (!lists.ShowsColoursOf(style))
            return false;
        // The frame that lays them out and draws them.
        lists.Step();
        if (measured)
        {
            // The drawing frame above is inside the time and the allocations but not in `frames`:
            // rows bound after two steps report 2, though three steps were timed.
            state.PauseTiming();
            allocations += AllocationCount() - before;
            framesToRows += frames;
            ++taps;
        }
        // The benchmark's own timer is paused here, so the settling frames are timed with a
        // separate clock.
        const auto start = std::chrono::steady_clock::now();
        lists.Settle(10);
        if (measured)
        {
            afterSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            afterFrames += 10;
            state.ResumeTiming();
        }
        return true;
    };
    // Warm-up: both styles' colours shown once (the cards made and their icons loaded).
    for (int i = 0; i < 4; ++i)
        if (!tap(false))
            return state.SkipWithError("a tap on a style did not bring its colours");
    for (auto _ : state)
        if (!tap(true))
            return state.SkipWithError("a tap on a style did not bring its colours");
    // At least 1, so that a run without a finished tap does not divide by zero.
    const double count = static_cast<double>(std::max<std::int64_t>(taps, 1));
    state.counters["frames_to_rows"] = static_cast<double>(framesToRows) / count;
    state.counters["allocs/tap"] = static_cast<double>(allocations) / count;
    // Averages over frames, not taps: 0.05 s over ten taps is 100 frames, or 0.5 ms each.
    state.counters["after_frame_ms"] = afterSeconds * 1000.0 / static_cast<double>(std::max<std::int64_t>(afterFrames, 1));
}
BENCHMARK(BM_HairGroupTapToFirstColourRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
