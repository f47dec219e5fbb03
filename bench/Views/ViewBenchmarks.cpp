// What the views cost a frame.
//
// Tween components: 500 tweeners in 50 tween groups (a view each: ten tweeners of size, scale,
// turn, colour and fade) against the same 500 animations made as bare library tweens, in the
// same engine on a virtual clock; the durations are long, so every tween plays throughout. The
// ratio of the two frame times is the components' overhead; `allocs/frame` counts every
// allocation of the measured frames. The engine's size setter allocates when it tells a
// rectangle's listeners of the change, so each pair runs with size tweens (/1) and with scale
// tweens in their place (/0): the components add no allocation either way.
//
// Recycling list: 5 000 rows of 200 units under a 1 000-unit viewport, scrolled from the top to
// the bottom at a steady fling speed of 1.5 rows a frame. Reported per frame, with the item
// callbacks per row scrolled.

#include "AllocationCounter.h"
#include "Framework/RecyclingList/RecyclingListView.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Views/Common/Tweeners/CanvasFadeTweener.h"
#include "Views/Common/Tweeners/ColorTweener.h"
#include "Views/Common/Tweeners/RectTweener.h"
#include "Views/Common/Tweeners/RotationTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Platform;
using namespace Platform::Engine;
using namespace Drapo::PresentationLayer::Views::Common::Tweeners;

namespace
{

constexpr int Views = 50;
constexpr int TweenersPerView = 10;
constexpr float LongSeconds = 10000.0f;

struct World
{
    std::unique_ptr<Platform::Engine::Engine> engine =
        std::make_unique<Platform::Engine::Engine>(EngineOptions{std::make_shared<VirtualClock>(), ""});
    RectTransform* root = nullptr;

    World()
    {
        GameObject& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        root = &static_cast<RectTransform&>(canvas.GetTransform());
    }
    ~World()
    {
        Tweens::Clear();
        engine.reset();
    }
};

RectTransform& Make(const char* name, Transform& parent)
{
    return static_cast<RectTransform&>(
        GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
}

// One view: a canvas group, an image and ten tweeners over them, built inactive and then shown.
// Without `sizes` the size tweeners are scale tweeners (the engine's size setter allocates as it
// tells the rectangle's listeners; nothing else on the path does).
TweenGroup& MakeView(Transform& parent, bool sizes = true)
{
    RectTransform& view = Make("View", parent);
    view.GetGameObject().SetActive(false);
    auto& group = view.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& art = Make("Art", view);
    auto& image = art.GetGameObject().AddComponent<Image>();
    for (int k = 0; k < TweenersPerView; ++k)
    {
        GameObject& holder = Make("Tweener", view).GetGameObject();
        switch (sizes || k % 5 != 0 ? k % 5 : 1)
        {
        case 0:
        {
            auto& t = holder.AddComponent<RectTweener>();
            t.target = Ref<RectTransform>(art);
            t.destinationSize = {300.0f, 300.0f};
            t.tweenTime = LongSeconds;
            break;
        }
        case 1:
        {
            auto& t = holder.AddComponent<ScaleTweener>();
            t.target = Ref<Transform>(art);
            t.destinationScale = {2.0f, 2.0f, 1.0f};
            t.tweenTime = LongSeconds;
            break;
        }
        case 2:
        {
            auto& t = holder.AddComponent<RotationTweener>();
            t.target = Ref<Transform>(art);
            t.destinationRotation = 90.0f;
            t.tweenTime = LongSeconds;
            break;
        }
        case 3:
        {
            auto& t = holder.AddComponent<ColorTweener>();
            t.target = Ref<Graphic>(image);
            t.destinationColor = {0.2f, 0.4f, 0.6f, 1.0f};
            t.tweenTime = LongSeconds;
            break;
        }
        default:
        {
            auto& t = holder.AddComponent<CanvasFadeTweener>();
            t.target = Ref<CanvasGroup>(group);
            t.startFade = 1.0f;
            t.destinationFade = 0.0f;
            t.tweenTime = LongSeconds;
            break;
        }
        }
    }
    auto& tweens = view.GetGameObject().AddComponent<TweenGroup>();
    tweens.OnValidate();
    view.GetGameObject().SetActive(true);
    return tweens;
}

// The same ten animations a view would make by hand with the library, eased by the same curve.
void MakeBareView(Transform& parent, bool sizes = true)
{
    RectTransform& view = Make("View", parent);
    auto& group = view.GetGameObject().AddComponent<CanvasGroup>();
    RectTransform& art = Make("Art", view);
    auto& image = art.GetGameObject().AddComponent<Image>();
    // The ease the tweeners take from their templates' curves.
    const AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    for (int k = 0; k < TweenersPerView; ++k)
    {
        switch (sizes || k % 5 != 0 ? k % 5 : 1)
        {
        case 0:
            Tweens::To<Vector2>([&art] { return art.SizeDelta(); },
                                [&art](Vector2 v) { art.SetSizeDelta(v); }, Vector2{300.0f, 300.0f},
                                LongSeconds)
                .SetTarget(&art)
                .SetEase(curve);
            break;
        case 1:
            TransformTweens::Scale(art, {2.0f, 2.0f, 1.0f}, LongSeconds).SetEase(curve);
            break;
        case 2:
            TransformTweens::LocalRotate(art, {0.0f, 0.0f, 90.0f}, LongSeconds).SetEase(curve);
            break;
        case 3:
            Tweens::To<Color>([&image] { return image.Color(); }, [&image](Color c) { image.SetColor(c); },
                              Color{0.2f, 0.4f, 0.6f, 1.0f}, LongSeconds)
                .SetTarget(&image)
                .SetEase(curve);
            break;
        default:
            Tweens::To<float>([&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
                              0.0f, LongSeconds)
                .SetTarget(&group)
                .SetEase(curve);
            break;
        }
    }
}

void MeasureFrames(benchmark::State& state, Platform::Engine::Engine& engine)
{
    for (int i = 0; i < 60; ++i)
        engine.Step(16);
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        engine.Step(16);
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                           static_cast<double>(std::max<std::int64_t>(frames, 1)));
    state.counters["tweens"] = Tweens::ActiveCount();
}

// Argument 1: with the size tweens; 0: scale tweens in their place.
void BM_Frame500TweenersIn50Groups(benchmark::State& state)
{
    World world;
    std::vector<Task<>> runs;
    for (int v = 0; v < Views; ++v)
        runs.push_back(MakeView(*world.root, state.range(0) != 0).RunAllTask());
    MeasureFrames(state, *world.engine);
}
BENCHMARK(BM_Frame500TweenersIn50Groups)->Arg(1)->Arg(0);

void BM_Frame500BareLibraryTweens(benchmark::State& state)
{
    World world;
    for (int v = 0; v < Views; ++v)
        MakeBareView(*world.root, state.range(0) != 0);
    MeasureFrames(state, *world.engine);
}
BENCHMARK(BM_Frame500BareLibraryTweens)->Arg(1)->Arg(0);

// The same views standing still: what the engine's frame costs them without any tween.
void BM_Frame50ViewsWithoutTweens(benchmark::State& state)
{
    World world;
    for (int v = 0; v < Views; ++v)
        MakeView(*world.root);
    MeasureFrames(state, *world.engine);
}
BENCHMARK(BM_Frame50ViewsWithoutTweens);

// The library alone over the bare tweens (no engine frame around it).
void BM_TweensUpdateOf500BareTweens(benchmark::State& state)
{
    World world;
    for (int v = 0; v < Views; ++v)
        MakeBareView(*world.root);
    FrameDriver& driver = world.engine->Driver();
    for (int i = 0; i < 60; ++i)
    {
        driver.Step(16);
        Tweens::Update();
    }
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        driver.Step(16);
        Tweens::Update();
        ++frames;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                           static_cast<double>(std::max<std::int64_t>(frames, 1)));
}
BENCHMARK(BM_TweensUpdateOf500BareTweens);

class Row final : public Behaviour
{
public:
    int row = -1;
};

class BenchList final : public RecyclingList::RecyclingListView<Row>
{
protected:
    Row& InstantiateChildItem() override
    {
        GameObject& object = GameObject::CreateWithTransform<RectTransform>("Row");
        auto& rect = static_cast<RectTransform&>(object.GetTransform());
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetSizeDelta({600.0f, 200.0f});
        return object.AddComponent<Row>();
    }
};

void BM_RecyclingListFlungTopToBottom(benchmark::State& state)
{
    constexpr int Rows = 5000;
    constexpr float RowsPerFrame = 1.5f;
    World world;
    RectTransform& viewport = Make("List", *world.root);
    viewport.GetGameObject().SetActive(false);
    viewport.SetSizeDelta({600.0f, 1000.0f});
    viewport.SetPivot({0.5f, 1.0f});
    auto& scroll = viewport.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetInertia(false);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    RectTransform& content = Make("Content", viewport);
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    scroll.SetContent(&content);
    RectTransform& prefab = Make("Prefab", viewport);
    prefab.SetPivot({0.0f, 1.0f});
    prefab.SetSizeDelta({600.0f, 200.0f});
    auto& sample = prefab.GetGameObject().AddComponent<Row>();
    prefab.GetGameObject().SetActive(false);
    auto& list = viewport.GetGameObject().AddComponent<BenchList>();
    list.ChildPrefab = Ref<Row>(sample);
    viewport.GetGameObject().SetActive(true);
    std::int64_t callbacks = 0;
    auto bind = list.ItemCallback().AddListener(
        [&callbacks](Row& view, int row)
        {
            view.row = row;
            ++callbacks;
        });
    list.SetRowCount(Rows);
    world.engine->Step(16);

    const float hidden = content.Rect().height - viewport.Rect().height;
    const float step = RowsPerFrame * 200.0f / hidden;
    std::int64_t frames = 0;
    std::int64_t flingCallbacks = 0;
    double rowsScrolled = 0.0;
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        // Back at the top (a full rebind, not counted), then the fling.
        state.PauseTiming();
        scroll.SetVerticalNormalizedPosition(1.0f);
        world.engine->Step(16);
        state.ResumeTiming();
        const std::int64_t callbacksBefore = callbacks;
        const std::size_t allocationsBefore = AllocationCount();
        for (float position = 1.0f - step; position > 0.0f; position -= step)
        {
            scroll.SetVerticalNormalizedPosition(position);
            world.engine->Step(16);
            ++frames;
        }
        allocations += AllocationCount() - allocationsBefore;
        flingCallbacks += callbacks - callbacksBefore;
        rowsScrolled += static_cast<double>(hidden / 200.0f);
    }
    state.counters["frames/fling"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["time/frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1));
    state.counters["callbacks/row"] = static_cast<double>(flingCallbacks) / rowsScrolled;
    bind.Dispose();
}
BENCHMARK(BM_RecyclingListFlungTopToBottom)->Unit(benchmark::kMillisecond);

} // namespace
