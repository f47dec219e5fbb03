// What the dress-up screen's bottom bar costs a frame while its categories unlock: the bar (the
// fixed entries, then twelve categories in unlock-level order, locked ones with their level
// badge) in a band at the screen's foot, over the view tests' fakes, drawn headless at 450 x 974
// through the whole engine frame on a virtual clock of 16 ms frames.
//
// BM_BottomBarUnlockFrame/1: the player's level goes up by one every 30 frames from 1 to 12 (each
// step unlocks a category in place: its badge goes, its label takes the unlocked colour), then
// back to 1 (every category locks again); BM_BottomBarUnlockFrame/0: the bar still. CPU per
// frame (median and 95th percentile as counters), the frame of each level change (`change_ms`),
// and allocations per frame after a warm-up of one round (`allocs/frame`, the changes included;
// `allocs/change`, those of the level's announcement itself). bench/Engine's BM_DrawnFrame is
// linked into this binary, so that one run measures both:
//
//   build/release/bench/DressUp/bench_dressup --benchmark_filter='BottomBarUnlock|BM_DrawnFrame/2'

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FrameSpread.h"
#include "BarServices.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/EventSystem.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/ClothesTypesService.h"
#include "Support/Economy/FakeTutorialEvents.h"
#include "Support/Fakes/DressUp/FakeItemLists.h"
#include "Support/Fakes/DressUp/FakeStickersService.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Fakes/User/FakeUserProfile.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Views/DressUp/Bottom/BottomBarTemplates.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Platform::Engine;
using namespace Drapo::DressUp::Views::Bottom;
using Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel;

constexpr int Categories = 12;
constexpr int FramesPerLevel = 30;

class BottomBar
{
public:
    BottomBar()
    {
        Platform::MainThread::Bind();
        renderer = std::make_unique<FrameRenderer>(*engine);
        canvas = &GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();
        base.Bind(container);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IHairService>().FromInstance(hair);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IMakeUpService>().FromInstance(makeUp);
        container.Bind<Drapo::ApplicationLayer::UserServices::IUserProfile>().FromInstance(profile);
        container.Bind<Drapo::ApplicationLayer::DressUpServices::IStickersService>().FromInstance(stickers);
        container.Bind<Drapo::Api::Analytics::ITutorialEventsService>().FromInstance(tutorialEvents);
        base.pools->Bind(BottomBarTemplates::CategoryButton());
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.CategoryActiveImage = std::string("categories/{0}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        for (int i = 0; i < Categories; ++i)
        {
            CategoryModel category;
            category.Id = 11 + i;
            category.DefaultName = "Category " + std::to_string(i + 1);
            category.UnlocksAtLevel = i + 1;
            DressUpFakes::FakeCatalogue::Put(base.catalogue->categories, category);
            pictures->Add(Drapo::ApplicationLayer::API::UrlPathUtils::ActiveCategoryIconUrl(
                              *base.catalogue->GetCategoryById(category.Id)),
                          110, 110, {static_cast<std::uint8_t>(60 + 15 * i), 120, 200, 255});
            base.texts->sheet["En"]["Clothes/" + category.DefaultName.Get()] = category.DefaultName.Get();
        }
        container.Bind<Drapo::DressUpServices::IClothesTypesService>().FromInstance(
            std::make_shared<Drapo::DressUpServices::ClothesTypesService>(base.catalogue));
        container.Start();
        profile->calls.Stop();
        profile->level = 1;
        auto& band = static_cast<RectTransform&>(
            GameObject::CreateWithTransform<RectTransform>("BottomBar", &canvas->GetRectTransform()).GetTransform());
        band.GetGameObject().AddComponent<Image>().SetColor({0.95f, 0.82f, 0.89f, 1.0f});
        band.SetAnchorMin({0.0f, 0.0f});
        band.SetAnchorMax({1.0f, 0.0f});
        band.SetPivot({0.5f, 0.0f});
        band.SetSizeDelta({0.0f, 240.0f});
        bar = &Instantiator(container).InstantiateTemplateForComponent(BottomBarTemplates::Bar(), &band);
        Settle(10);
    }
    ~BottomBar()
    {
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }
    BottomBar(const BottomBar&) = delete;
    BottomBar& operator=(const BottomBar&) = delete;

    void LevelTo(int level)
    {
        profile->level = level;
        profile->levelChanged.OnNext({level, {}});
    }
    // The categories' buttons unlocked now.
    int Unlocked() const
    {
        int count = 0;
        for (auto* button : bar->GetGameObject().GetComponentsInChildren<BottomSelectorItemView>())
            count += button->Unlocked() ? 1 : 0;
        return count;
    }
    int Buttons() const
    {
        return static_cast<int>(bar->GetGameObject().GetComponentsInChildren<BottomSelectorItemView>().size());
    }
    void Step() { engine->Step(16); }
    void Settle(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    DressUpBench::BarServices base;
    Support::ScopedImageLoaderServices loaderServices{pictures, base.quiet};
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
    std::unique_ptr<FrameRenderer> renderer;
    Canvas* canvas = nullptr;
    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeHairService> hair = std::make_shared<Support::Fakes::FakeHairService>();
    std::shared_ptr<Support::Fakes::FakeMakeUpService> makeUp = std::make_shared<Support::Fakes::FakeMakeUpService>();
    std::shared_ptr<Support::Fakes::FakeUserProfile> profile = std::make_shared<Support::Fakes::FakeUserProfile>();
    std::shared_ptr<Support::Fakes::FakeStickersService> stickers = std::make_shared<Support::Fakes::FakeStickersService>();
    std::shared_ptr<Support::FakeTutorialEvents> tutorialEvents = std::make_shared<Support::FakeTutorialEvents>();
    BottomSelectorView* bar = nullptr;
};

void BM_BottomBarUnlockFrame(benchmark::State& state)
{
    const bool unlocking = state.range(0) != 0;
    state.SetLabel(unlocking ? "a category unlocking every 30 frames" : "still");
    BottomBar bar;
    if (bar.Unlocked() != 1)
        return state.SkipWithError(("the bar does not show its first category alone unlocked: " +
                                    std::to_string(bar.Unlocked()) + " unlocked of " + std::to_string(bar.Buttons()))
                                       .c_str());
    std::int64_t frame = 0;
    std::size_t changeAllocations = 0;
    std::int64_t changes = 0;
    std::vector<double> changeFrames;
    // Returns the frame's seconds.
    const auto step = [&]
    {
        const bool change = unlocking && frame % FramesPerLevel == 0;
        const auto start = std::chrono::steady_clock::now();
        if (change)
        {
            const std::size_t before = AllocationCount();
            bar.LevelTo(static_cast<int>((frame / FramesPerLevel) % Categories) + 1);
            changeAllocations += AllocationCount() - before;
            ++changes;
        }
        bar.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (change)
            changeFrames.push_back(seconds);
        ++frame;
        return seconds;
    };
    // Warm-up: one round of the levels (every button drawn locked and unlocked once).
    for (int i = 0; i < Categories * FramesPerLevel; ++i)
        step();
    if (unlocking && bar.Unlocked() != Categories)
        return state.SkipWithError("the level-ups did not unlock every category");
    changeAllocations = 0;
    changes = 0;
    changeFrames.clear();
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    changeFrames.reserve(1 << 12);
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        const double took = step();
        if (seconds.size() < seconds.capacity())
            seconds.push_back(took);
        ++frames;
    }
    const double count = static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / count;
    if (unlocking)
    {
        state.counters["allocs/change"] = static_cast<double>(changeAllocations) / static_cast<double>(std::max<std::int64_t>(changes, 1));
        if (!changeFrames.empty())
        {
            std::sort(changeFrames.begin(), changeFrames.end());
            state.counters["change_ms"] = changeFrames[changeFrames.size() / 2] * 1000.0;
        }
    }
    ReportSpread(state, seconds);
}
BENCHMARK(BM_BottomBarUnlockFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 1);

} // namespace
