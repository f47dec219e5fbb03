// What the dress-up screen's clothes panel costs a frame: the panel (its strip with the label, the
// info, remove all and send buttons, and the clothes list under it) over a category of 1 000
// clothes, 300 of them owned, drawn headless at 450 x 974 through the whole engine frame on a
// virtual clock. The cards' pictures are in the in-memory picture store from the start; the
// panel's services are the view tests' fakes, and the model is not on this screen (its frame is
// BM_StillModelFrame).
//
// - BM_StillClothesPanelFrame: the still panel after a warm-up: CPU per frame (median and 95th
//   percentile as counters) and allocations per frame;
// - BM_ClothesListScrolled: the list scrolled down 1.5 rows a frame from its top: CPU per frame
//   and the rows bound again per frame and per second of game time (16 ms frames);
// - BM_ClothesCardPopulated: one `PopulateItem` of a card in view with another row's item;
// - BM_CategoryTapToFirstRows: the category changed on the screen's state and the category's new
//   list published, then frames until the list has bound its first row, and the frames until it
//   has settled (the owned section's jump).
//
// bench/Engine's BM_DrawnFrame is linked into this binary, so that one run measures both:
//
//   cmake --preset release && cmake --build --preset release -j3 --target bench_dressup
//   build/release/bench/DressUp/bench_dressup --benchmark_filter='ClothesPanel|ClothesList|ClothesCard|CategoryTap|BM_DrawnFrame/'

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "FrameSpread.h"
#include "DressUp/Cards/CardTestSupport.h"
#include "DressUp/ClothesPanel/PanelServices.h"
#include "Framework/ViewPool/PoolService.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Support/Fakes/TextureCache/FakePictureStore.h"
#include "Support/Framework/ScopedFrameworkSettings.h"
#include "Views/DressUp/ClothesList/ClothesView.h"
#include "Views/DressUp/ClothesPanel/ClothesPanelTemplates.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Platform::Engine;
using Drapo::DressUp::Views::Clothes::ClothesItemView;
using Drapo::DressUp::Views::Clothes::ClothesView;
using Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel::ClothesPanelTemplates;
using Clothes = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;

constexpr int ItemCount = 1000;
constexpr int OwnedCount = 300;
constexpr int Tops = 5;
constexpr int Skirts = 6;

class QuietHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view, std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

template <typename T> T* FindIn(GameObject& root)
{
    if (auto* found = root.GetComponent<T>())
        return found;
    for (std::size_t i = 0; i < root.GetTransform().ChildCount(); ++i)
        if (auto* found = FindIn<T>(root.GetTransform().GetChild(i).GetGameObject()))
            return found;
    return nullptr;
}

// The panel in the screen's "ClothesPanelPlace" with a category's list shown.
class Screen
{
public:
    explicit Screen(int bandThreads)
    {
        Platform::MainThread::Bind();
        FrameRendererOptions options;
        options.bandThreads = bandThreads;
        renderer = std::make_unique<FrameRenderer>(*engine, options);
        GameObject& canvasObject = GameObject::CreateWithTransform<RectTransform>("Canvas");
        Canvas& canvas = canvasObject.AddComponent<Canvas>();
        GameObject::Create("EventSystem").AddComponent<EventSystem>();

        container.Bind<Platform::ILogger>().FromInstance(quiet);
        container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
        cards.Bind(container, dressUp, true);
        panel.Bind(container);
        container.Bind<Drapo::ApplicationLayer::Cache::ICacheService>().FromInstance(catalogue);
        container.Bind<Drapo::DressUpServices::IItemUpdateNotifier>().FromInstance(notifier);
        pools = std::make_shared<Drapo::PresentationLayer::Views::ViewPool::PoolService>(Instantiator(container));
        container.Bind<Drapo::ApplicationLayer::ViewPool::IPoolService>().FromInstance(pools);
        container.Start();
        cards.Resolve(container);
        cards.timeSync->now = Platform::DateTime(2026, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
        dressUp->wearClothes = true;

        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.ClothesImage = std::string("clothes/{0}_{1}.png");
        Drapo::ApplicationLayer::API::UrlPathUtils::SetImageUrls(urls);
        for (int category : {Tops, Skirts})
        {
            Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel model;
            model.Id = category;
            model.DefaultName = std::string(category == Tops ? "Tops" : "Skirts");
            DressUpFakes::FakeCatalogue::Put(catalogue->categories, model);
        }
        for (int id = 1; id <= 2 * ItemCount; ++id)
        {
            pictures->Add("clothes/" + std::to_string(id) + "_icon.png", 96, 96,
                          {static_cast<std::uint8_t>(id * 37), 120, static_cast<std::uint8_t>(255 - id % 200), 255});
            if (id % ItemCount <= OwnedCount && id % ItemCount != 0)
                panel.clothes->owned.insert(id);
        }
        lists[0] = Category(1, 31);
        lists[1] = Category(ItemCount + 1, 41);

        panel.view->category = Tops;
        panel.view->viewType = Drapo::ApplicationLayer::UserServices::ViewType::DressUp;
        RectTransform& place = static_cast<RectTransform&>(
            GameObject::CreateWithTransform<RectTransform>("ClothesPanelPlace", &canvas.GetRectTransform()).GetTransform());
        place.SetSizeDelta({1125.0f, 1400.0f});
        place.SetAnchoredPosition({0.0f, -500.0f});
        auto& made = Instantiator(container).InstantiateTemplateForComponent(ClothesPanelTemplates::Panel(), &place);
        list = FindIn<ClothesView>(made.GetGameObject());
        Step();
        if (list != nullptr && list->theList)
            bound = list->theList->ItemCallback().AddListener(
                [this](ClothesItemView&, int row)
                {
                    ++rebinds;
                    if (row == 0)
                        ++firstRowBinds;
                });
        Publish(0);
        Settle(60);
    }
    ~Screen()
    {
        bound.Dispose();
        cards.End();
        Tweens::Clear();
        renderer.reset();
        engine.reset();
        Drapo::ApplicationLayer::API::UrlPathUtils::Reset();
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Whether the list shows the published category's rows.
    bool Shown() const { return list != nullptr && list->Data() && list->Data()->size() == ItemCount && !list->ActiveItems().empty(); }

    void Publish(int which) { panel.items->Publish(lists[which], OwnedCount); }
    void Step() { engine->Step(16); }
    void Settle(int frames)
    {
        for (int i = 0; i < frames; ++i)
            Step();
    }

    std::shared_ptr<Platform::ILogger> quiet = std::make_shared<Platform::Logger>(std::make_shared<QuietHandler>());
    std::shared_ptr<Support::Fakes::FakePictureStore> pictures = std::make_shared<Support::Fakes::FakePictureStore>();
    Support::ScopedImageLoaderServices loaderServices{pictures, quiet};
    std::unique_ptr<Engine> engine =
        std::make_unique<Engine>(EngineOptions{std::make_shared<Platform::VirtualClock>(), ""});
    std::unique_ptr<FrameRenderer> renderer;
    Platform::DI::DiContainer container;
    std::shared_ptr<Support::Fakes::FakeDressUpService> dressUp = std::make_shared<Support::Fakes::FakeDressUpService>();
    CardTests::CardServices cards;
    PanelTests::PanelServices panel;
    std::shared_ptr<DressUpFakes::FakeCatalogue> catalogue = std::make_shared<DressUpFakes::FakeCatalogue>();
    std::shared_ptr<Drapo::DressUpServices::ItemUpdateNotifier> notifier =
        std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    std::shared_ptr<Drapo::PresentationLayer::Views::ViewPool::PoolService> pools;
    Support::Fakes::FakeItems::List lists[2];
    ClothesView* list = nullptr;
    Platform::Rx::Disposable bound;
    std::int64_t rebinds = 0;
    std::int64_t firstRowBinds = 0;

private:
    // A category's list: owned items first, then the shop; every other item of a brand of its own.
    static Support::Fakes::FakeItems::List Category(int firstId, int subCategory)
    {
        auto items = std::make_shared<std::vector<std::shared_ptr<const Clothes>>>();
        for (int i = 0; i < ItemCount; ++i)
            items->push_back(CardTests::Item(firstId + i, ("Item " + std::to_string(firstId + i)).c_str(),
                                             10 + i % 90, subCategory + i % 4));
        return items;
    }
};

const char* Label(int range) { return range == 1 ? "1 thread" : "bands"; }
int BandThreads(int range) { return range == 1 ? 1 : 0; }

void BM_StillClothesPanelFrame(benchmark::State& state)
{
    state.SetLabel(Label(static_cast<int>(state.range(0))));
    Screen screen(BandThreads(static_cast<int>(state.range(0))));
    if (!screen.Shown())
        return state.SkipWithError("the clothes list shows no rows");
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    const std::int64_t rebindsBefore = screen.rebinds;
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        screen.Step();
        if (seconds.size() < seconds.capacity())
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["rebinds"] = static_cast<double>(screen.rebinds - rebindsBefore);
    ReportSpread(state, seconds);
}
BENCHMARK(BM_StillClothesPanelFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

void BM_ClothesListScrolled(benchmark::State& state)
{
    constexpr int Frames = 200;
    constexpr float RowsPerFrame = 1.5f;
    state.SetLabel(Label(static_cast<int>(state.range(0))));
    Screen screen(BandThreads(static_cast<int>(state.range(0))));
    if (!screen.Shown())
        return state.SkipWithError("the clothes list shows no rows");
    auto& scrolled = *screen.list->theList;
    // The normalized distance of a row: the content less one screen of rows, of about the rows in
    // view (read from the cards bound at the top).
    const float visible = static_cast<float>(screen.list->ActiveItems().size());
    const float step = RowsPerFrame / (static_cast<float>(ItemCount) - visible);
    std::vector<double> seconds;
    seconds.reserve(1 << 16);
    std::int64_t frames = 0;
    std::int64_t rebinds = 0;
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        // Back at the top (a full rebind, not counted), then the scroll.
        state.PauseTiming();
        scrolled.SetVerticalNormalizedPosition(1.0f);
        screen.Settle(2);
        state.ResumeTiming();
        const std::int64_t rebindsBefore = screen.rebinds;
        const std::size_t allocationsBefore = AllocationCount();
        float position = 1.0f;
        for (int i = 0; i < Frames; ++i)
        {
            position -= step;
            const auto start = std::chrono::steady_clock::now();
            scrolled.SetVerticalNormalizedPosition(position);
            screen.Step();
            if (seconds.size() < seconds.capacity())
                seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        frames += Frames;
        rebinds += screen.rebinds - rebindsBefore;
        allocations += AllocationCount() - allocationsBefore;
    }
    const double perFrame = static_cast<double>(rebinds) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["rebinds/frame"] = perFrame;
    state.counters["rebinds/s"] = perFrame / 0.016;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["time/frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReportSpread(state, seconds);
}
BENCHMARK(BM_ClothesListScrolled)->Unit(benchmark::kMillisecond)->DenseRange(1, 2);

void BM_ClothesCardPopulated(benchmark::State& state)
{
    Screen screen(1);
    if (!screen.Shown())
        return state.SkipWithError("the clothes list shows no rows");
    ClothesItemView* card = screen.list->ActiveItems().begin()->second.Get();
    int row = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state)
    {
        screen.list->PopulateItem(*card, row);
        row = (row + 7) % ItemCount;
    }
    state.counters["allocs/populate"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_ClothesCardPopulated)->Unit(benchmark::kMicrosecond);

void BM_CategoryTapToFirstRows(benchmark::State& state)
{
    state.SetLabel(Label(static_cast<int>(state.range(0))));
    Screen screen(BandThreads(static_cast<int>(state.range(0))));
    if (!screen.Shown())
        return state.SkipWithError("the clothes list shows no rows");
    int which = 0;
    std::int64_t taps = 0;
    std::int64_t framesToRows = 0;
    std::int64_t framesToSettle = 0;
    std::size_t allocations = 0;
    double settleSeconds = 0;
    for (auto _ : state)
    {
        which = 1 - which;
        const std::int64_t firstBefore = screen.firstRowBinds;
        const std::size_t allocationsBefore = AllocationCount();
        // The category bar's tap, then the source's list of that category.
        screen.panel.view->ChangeCategory(which == 1 ? Skirts : Tops);
        screen.Publish(which);
        int frames = 0;
        for (; frames < 100 && screen.firstRowBinds == firstBefore; ++frames)
            screen.Step();
        if (screen.firstRowBinds == firstBefore)
            return state.SkipWithError("the new list bound no first row");
        state.PauseTiming();
        allocations += AllocationCount() - allocationsBefore;
        framesToRows += frames;
        // The frames after: the owned section's jump and the cards' pictures.
        const auto start = std::chrono::steady_clock::now();
        screen.Settle(10);
        settleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        framesToSettle += 10;
        ++taps;
        state.ResumeTiming();
    }
    const double count = static_cast<double>(std::max<std::int64_t>(taps, 1));
    state.counters["frames_to_rows"] = static_cast<double>(framesToRows) / count;
    state.counters["allocs/tap"] = static_cast<double>(allocations) / count;
    state.counters["after_frame_ms"] = settleSeconds * 1000.0 / static_cast<double>(std::max<std::int64_t>(framesToSettle, 1));
}
BENCHMARK(BM_CategoryTapToFirstRows)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

} // namespace
