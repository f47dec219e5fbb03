// What a drawn frame costs: a canvas of 300 images and 300 labels over a sprite world of 60
// renderers cut by 6 masks, at the default 450 × 974 screen, through the whole engine frame
// (layout, the sprite world's composition, the canvases). Each benchmark reports the
// allocations per frame after warm-up (`allocs/frame`); the variants show the two halves of the
// frame on their own. Each runs three ways: the first way the engine drew (the plain world
// compositor and SDL's software renderer for the canvases, "sdl"), the fast path on the main
// thread alone ("1 thread") and the fast path with the machine's band threads ("bands"). The
// world stands still, so the fast path composes it once and copies its rows after;
// `BM_DrawnFrameWorldMoving` moves a layer every frame to show what composing it costs, and
// `BM_DrawnFrameCanvasMoving` moves the canvas's list every frame to show what drawing the whole
// canvas costs (a frame in which nothing changed at all is the last frame's pixels again),
// `BM_DrawnFrameCanvasScrolled` scrolls it as a fling does (each frame at a new place), and
// `BM_DrawnFrameCanvasIconChanging` recolours one icon every frame and
// `BM_DrawnFrameCanvasIconShown` hides and shows one (only the rows it reaches are drawn again).

#include "AllocationCounter.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Detail/BandPool.h"
#include "Platform/Engine/Rendering/Detail/PixelKernels.h"
#include "Platform/Tasks/VirtualClock.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Platform;
using namespace Platform::Engine;

namespace
{

constexpr int CellCount = 300;
constexpr int RendererCount = 60;
constexpr int MaskCount = 6;

std::shared_ptr<Texture2D> Picture(int width, int height, Color32 color, bool roundAlpha)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), color);
    if (roundAlpha)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const float dx = (static_cast<float>(x) - width * 0.5f) / (width * 0.5f);
                const float dy = (static_cast<float>(y) - height * 0.5f) / (height * 0.5f);
                if (dx * dx + dy * dy > 1.0f)
                    pixels[static_cast<size_t>(y * width + x)].a = 0;
            }
    texture->SetPixels32(pixels);
    return texture;
}

RectTransform& Place(const std::string& name, Transform& parent, Vector2 position, Vector2 size)
{
    auto& rect = static_cast<RectTransform&>(
        GameObject::CreateWithTransform<RectTransform>(name, &parent).GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

struct CanvasParts
{
    // The cells' holder, and the first cell's icon.
    RectTransform* list = nullptr;
    Image* icon = nullptr;
};

// A screen of list cells: each an icon (every other one sliced) and a label with a colour run.
CanvasParts BuildCanvas()
{
    CanvasParts parts;
    auto& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
    auto icon = Picture(64, 64, {200, 120, 255, 255}, false);
    const Sprite plain = Sprite::Create(icon, {0, 0, 64, 64}, {0.5f, 0.5f});
    const Sprite sliced = Sprite::Create(icon, {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f, {16, 16, 16, 16});
    constexpr int columns = 10;
    const float cellWidth = 1125.0f / columns;
    const float cellHeight = 2436.0f / (CellCount / columns);
    parts.list = &Place("List", canvas.GetRectTransform(), {0, 0}, {1125.0f, 2436.0f});
    for (int i = 0; i < CellCount; ++i)
    {
        const Vector2 at{static_cast<float>(i % columns) * cellWidth,
                         static_cast<float>(i / columns) * cellHeight};
        auto& cell = Place("Cell" + std::to_string(i), *parts.list, at, {cellWidth, cellHeight});
        auto& image = Place("Icon", cell, {4, cellHeight * 0.5f}, {cellWidth - 8, cellHeight * 0.5f - 4})
                          .GetGameObject()
                          .AddComponent<Image>();
        image.SetSprite(i % 2 == 0 ? plain : sliced);
        image.SetType(i % 2 == 0 ? Image::Type::Simple : Image::Type::Sliced);
        auto& label = Place("Label", cell, {4, 2}, {cellWidth - 8, cellHeight * 0.5f - 4})
                          .GetGameObject()
                          .AddComponent<Label>();
        label.SetFontSize(26);
        label.SetText("Item " + std::to_string(i) + " <color=#FFAA00>x2</color>");
        if (parts.icon == nullptr)
            parts.icon = &image;
    }
    return parts;
}

// The dressed model's kind of world: layered renderers across the screen, cut by masks that act
// on ranges of ten sorting orders.
// Returns the first layer's transform.
Transform& BuildWorld(float orthographicSize)
{
    Transform* first = nullptr;
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Camera>().SetOrthographicSize(orthographicSize);
    auto layer = Picture(200, 300, {90, 160, 220, 255}, true); // an opaque shape in a transparent frame
    for (int i = 0; i < RendererCount; ++i)
    {
        GameObject& object = GameObject::Create("Layer" + std::to_string(i));
        object.GetTransform().SetPosition(
            {-2.25f + static_cast<float>(i % 6) * 0.55f, -4.8f + static_cast<float>(i / 6) * 0.65f, 0});
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(layer, {0, 0, 200, 300}, {0, 0}));
        renderer.SetSortingOrder(i);
        renderer.SetMaskInteraction(static_cast<SpriteMaskInteraction>(i % 3));
        if (first == nullptr)
            first = &object.GetTransform();
    }
    auto shape = Picture(300, 300, {255, 255, 255, 255}, true);
    for (int i = 0; i < MaskCount; ++i)
    {
        GameObject& object = GameObject::Create("Mask" + std::to_string(i));
        object.GetTransform().SetPosition(
            {-2.25f + static_cast<float>(i % 2) * 1.5f, -4.5f + static_cast<float>(i / 2) * 3.0f, 0});
        auto& mask = object.AddComponent<SpriteMask>();
        mask.SetSprite(Sprite::Create(shape, {0, 0, 300, 300}, {0, 0}));
        mask.SetInverted(i % 2 == 1);
        mask.SetCustomRangeActive(true);
        mask.SetBackSortingOrder(i * 10 - 1);
        mask.SetFrontSortingOrder(i * 10 + 9);
    }
    return *first;
}

FrameRendererOptions OptionsOf(benchmark::State& state)
{
    switch (state.range(0))
    {
    case 0:
        state.SetLabel("sdl");
        return {1, FramePath::SdlCanvases};
    case 1:
        state.SetLabel("1 thread");
        return {1, FramePath::Fast};
    default:
        return {0, FramePath::Fast};
    }
}

// What changes every frame.
enum class Moving
{
    Nothing,
    // The first world layer steps a pixel to and fro, so that the world is composed again every
    // frame (a still world's rows are kept and copied).
    WorldLayer,
    // The list of cells steps a fraction of a pixel to and fro, so that the whole canvas is drawn
    // again every frame.
    CanvasList,
    // The first cell's icon turns from one colour to another and back.
    CanvasIcon,
    // The first cell's icon is hidden and shown again.
    CanvasIconShown,
    // The list of cells scrolls up 1.3 canvas units (0.52 pixels) a frame, back to its start
    // every 200 frames: a list in a fling, its places seldom the same twice.
    CanvasListScrolled,
};

// 4.87 draws the world's sprites pixel for pixel; a larger size shrinks them (filtered).
void RunFrames(benchmark::State& state, bool canvas, bool world, float orthographicSize = 4.87f,
               Moving moving = Moving::Nothing)
{
    MainThread::Bind();
    // DRAPO_KERNELS=scalar, SSE2 or AVX2 runs the fast path on that set of pixel kernels.
    if (const char* kernels = std::getenv("DRAPO_KERNELS"))
    {
        namespace Kernels = Platform::Engine::Detail;
        for (auto set : {Kernels::KernelSet::Scalar, Kernels::KernelSet::Sse2, Kernels::KernelSet::Avx2})
            if (std::string(kernels) == Kernels::KernelSetName(set) && Kernels::IsSupported(set))
                Kernels::UseKernelSet(set);
    }
    auto clock = std::make_shared<VirtualClock>();
    {
        Platform::Engine::Engine engine(EngineOptions{clock, ""});
        FrameRenderer renderer(engine, OptionsOf(state));
        if (state.range(0) == 2)
            state.SetLabel(std::to_string(renderer.BandThreads()) + " band threads");
        const CanvasParts parts = canvas ? BuildCanvas() : CanvasParts{};
        Transform* layer = world ? &BuildWorld(orthographicSize) : nullptr;
        const Vector3 at = layer != nullptr ? layer->Position() : Vector3{};
        // Warm up: layout, rendered runs, uploaded pictures and every buffer at its size.
        for (int i = 0; i < 60; ++i)
            engine.Step(16);
        const std::size_t before = AllocationCount();
        std::int64_t frames = 0;
        for (auto _ : state)
        {
            if (moving == Moving::WorldLayer)
                layer->SetPosition(frames % 2 == 0 ? at + Vector3{0.01f, 0, 0} : at);
            else if (moving == Moving::CanvasList)
                parts.list->SetAnchoredPosition({frames % 2 == 0 ? 1.0f : 0.0f, 0});
            else if (moving == Moving::CanvasIcon)
                parts.icon->SetColor(frames % 2 == 0 ? Color(1, 0.8f, 0.8f, 1) : Color::White());
            else if (moving == Moving::CanvasListScrolled)
                parts.list->SetAnchoredPosition({0, static_cast<float>(frames % 200) * 1.3f});
            else if (moving == Moving::CanvasIconShown)
                parts.icon->GetGameObject().SetActive(frames % 2 != 0);
            engine.Step(16);
            ++frames;
        }
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                               static_cast<double>(std::max<std::int64_t>(frames, 1)));
    }
    Font::CloseAll();
}

void BM_DrawnFrame(benchmark::State& state)
{
    RunFrames(state, true, true);
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

// The same frame with the world changing every frame.
void BM_DrawnFrameWorldMoving(benchmark::State& state)
{
    RunFrames(state, true, true, 4.87f, Moving::WorldLayer);
}
BENCHMARK(BM_DrawnFrameWorldMoving)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

void BM_DrawnFrameCanvasOnly(benchmark::State& state)
{
    RunFrames(state, true, false);
}
BENCHMARK(BM_DrawnFrameCanvasOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

// The canvas alone, its list moving every frame: read against BM_DrawnFrameCanvasBlendFloor.
void BM_DrawnFrameCanvasMoving(benchmark::State& state)
{
    RunFrames(state, true, false, 4.87f, Moving::CanvasList);
}
BENCHMARK(BM_DrawnFrameCanvasMoving)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

// The canvas alone, its list scrolled up every frame.
void BM_DrawnFrameCanvasScrolled(benchmark::State& state)
{
    RunFrames(state, true, false, 4.87f, Moving::CanvasListScrolled);
}
BENCHMARK(BM_DrawnFrameCanvasScrolled)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

// The canvas alone, one icon recoloured every frame.
void BM_DrawnFrameCanvasIconChanging(benchmark::State& state)
{
    RunFrames(state, true, false, 4.87f, Moving::CanvasIcon);
}
BENCHMARK(BM_DrawnFrameCanvasIconChanging)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

// The canvas alone, one icon hidden and shown again every frame.
void BM_DrawnFrameCanvasIconShown(benchmark::State& state)
{
    RunFrames(state, true, false, 4.87f, Moving::CanvasIconShown);
}
BENCHMARK(BM_DrawnFrameCanvasIconShown)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(1, 2);

void BM_DrawnFrameSpriteWorldOnly(benchmark::State& state)
{
    RunFrames(state, false, true);
}
BENCHMARK(BM_DrawnFrameSpriteWorldOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

void BM_DrawnFrameSpriteWorldShrunk(benchmark::State& state)
{
    RunFrames(state, false, true, 6.0f);
}
BENCHMARK(BM_DrawnFrameSpriteWorldShrunk)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

// The floor under the drawn frame: only the blending of the same layers into a 450 × 974
// premultiplied frame with the fast path's kernels, every picture already at its drawn size (no
// layout, no sampling, no masks, no commands): the background filled, the 60 world layers of
// 200 × 300 pixels where they fall on the screen, then per cell its icon and a text line's
// coverage (the canvas of 1125 × 2436 units drawn at 0.4 pixels a unit, the label's line taken as
// 12 pixels high across the label). On one thread, and split into the renderer's bands on as
// many threads as the renderer takes by default (its rows blended by the band that holds them).
// The frame benchmarks above are read as ratios to it; the canvas-only frames to the same without
// the world's layers (`BM_DrawnFrameCanvasBlendFloor`, `...Bands`).
class BlendFloor
{
public:
    static constexpr int Width = 450;
    static constexpr int Height = 974;

    // `world`: the 60 world layers are blended under the cells.
    explicit BlendFloor(bool world = true) : _world(world)
    {
        // Premultiplied rows of the layers: the world's round shape, a cell's icon, a glyph line.
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 200; ++x)
            {
                const float dx = (static_cast<float>(x) - 100.0f) / 100.0f;
                const float dy = (static_cast<float>(y) - 150.0f) / 150.0f;
                _layer[static_cast<size_t>(y * 200 + x)] = dx * dx + dy * dy > 1.0f ? 0u : 0xFFDCA05Au;
            }
        for (int x = 0; x < IconWidth; ++x)
            _coverage[static_cast<size_t>(x)] = static_cast<std::uint8_t>((x * 37) % 256);
    }

    std::uint32_t* Frame() { return _frame.data(); }

    // Rows [y0, y1) of the frame, top first.
    void Rows(int y0, int y1)
    {
        const auto& kernels = Platform::Engine::Detail::Kernels();
        std::fill(_frame.begin() + static_cast<std::ptrdiff_t>(y0) * Width,
                  _frame.begin() + static_cast<std::ptrdiff_t>(y1) * Width, 0xFF202020u);
        for (int i = 0; i < (_world ? RendererCount : 0); ++i)
        {
            const int left = 225 + static_cast<int>((-2.25f + static_cast<float>(i % 6) * 0.55f) * 100.0f);
            const int bottom = 487 + static_cast<int>((-4.8f + static_cast<float>(i / 6) * 0.65f) * 100.0f);
            const int x0 = std::max(left, 0);
            const int x1 = std::min(left + 200, Width);
            for (int y = std::max({bottom, 0, y0}); y < std::min({bottom + 300, Height, y1}) && x1 > x0; ++y)
                kernels.over(Row(y) + x0, _layer.data() + static_cast<size_t>(y - bottom) * 200 + (x0 - left),
                             x1 - x0);
        }
        for (int i = 0; i < CellCount; ++i)
        {
            const int x = static_cast<int>((static_cast<float>(i % 10) * CellWidth + 4) * Scale);
            const int y = static_cast<int>((static_cast<float>(i / 10) * CellHeight + 2) * Scale);
            const int w = std::min(IconWidth, Width - x);
            for (int row = std::max(y, y0); row < std::min({y + 12, Height, y1}); ++row)
                kernels.overCoverage(Row(row) + x, _coverage.data(), w, 0xFFFFFFFFu);
            const int iconTop = y + static_cast<int>(CellHeight * 0.5f * Scale);
            for (int row = std::max(iconTop, y0); row < std::min({iconTop + IconHeight, Height, y1}); ++row)
                kernels.over(Row(row) + x, _icon.data(), w);
        }
    }

private:
    static constexpr float Scale = 0.4f;
    static constexpr float CellWidth = 1125.0f / 10;
    static constexpr float CellHeight = 2436.0f / (CellCount / 10);
    static constexpr int IconWidth = static_cast<int>((CellWidth - 8) * Scale);
    static constexpr int IconHeight = static_cast<int>((CellHeight * 0.5f - 4) * Scale);

    std::uint32_t* Row(int y) { return _frame.data() + static_cast<size_t>(y) * Width; }

    bool _world;
    std::vector<std::uint32_t> _frame = std::vector<std::uint32_t>(static_cast<size_t>(Width) * Height);
    std::vector<std::uint32_t> _layer = std::vector<std::uint32_t>(200 * 300);
    std::vector<std::uint32_t> _icon =
        std::vector<std::uint32_t>(static_cast<size_t>(IconWidth), 0xFFFF78C8u);
    std::vector<std::uint8_t> _coverage = std::vector<std::uint8_t>(static_cast<size_t>(IconWidth));
};

void RunBlendFloor(benchmark::State& state, bool world)
{
    BlendFloor floor(world);
    for (auto _ : state)
    {
        floor.Rows(0, BlendFloor::Height);
        benchmark::DoNotOptimize(floor.Frame());
        benchmark::ClobberMemory();
    }
}

// The same on the renderer's default threads and bands (the frame's rows split as it splits them).
void RunBlendFloorBands(benchmark::State& state, bool world)
{
    namespace Kernels = Platform::Engine::Detail;
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    const int bands = threads == 1 ? 1 : threads * 4;
    Kernels::BandPool pool(threads);
    struct Context
    {
        BlendFloor floor;
        int bands;
    } context{BlendFloor{world}, bands};
    auto band = [](void* at, int index, int)
    {
        auto& c = *static_cast<Context*>(at);
        c.floor.Rows(index * BlendFloor::Height / c.bands, (index + 1) * BlendFloor::Height / c.bands);
    };
    for (auto _ : state)
    {
        pool.Run(bands, band, &context);
        benchmark::DoNotOptimize(context.floor.Frame());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(threads) + " band threads");
}

void BM_DrawnFrameBlendFloor(benchmark::State& state)
{
    RunBlendFloor(state, true);
}
BENCHMARK(BM_DrawnFrameBlendFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawnFrameBlendFloorBands(benchmark::State& state)
{
    RunBlendFloorBands(state, true);
}
BENCHMARK(BM_DrawnFrameBlendFloorBands)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawnFrameCanvasBlendFloor(benchmark::State& state)
{
    RunBlendFloor(state, false);
}
BENCHMARK(BM_DrawnFrameCanvasBlendFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawnFrameCanvasBlendFloorBands(benchmark::State& state)
{
    RunBlendFloorBands(state, false);
}
BENCHMARK(BM_DrawnFrameCanvasBlendFloorBands)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmptyDrawnFrame(benchmark::State& state)
{
    RunFrames(state, false, false);
}
BENCHMARK(BM_EmptyDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

} // namespace
