// What a drawn frame costs: a canvas of 300 images and 300 labels over a sprite world of 60
// renderers cut by 6 masks, at the default 450 × 974 screen, through the whole engine frame
// (layout, the sprite world's composition, the canvases). Each benchmark reports the
// allocations per frame after warm-up (`allocs/frame`); the variants show the two halves of the
// frame on their own. Each runs three ways: the first way the engine drew (the plain world
// compositor and SDL's software renderer for the canvases, "sdl"), the fast path on the main
// thread alone ("1 thread") and the fast path with the machine's band threads ("bands").

#include "AllocationCounter.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Detail/PixelKernels.h"
#include "Platform/Tasks/VirtualClock.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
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

// A screen of list cells: each an icon (every other one sliced) and a label with a colour run.
void BuildCanvas()
{
    auto& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas").AddComponent<Canvas>();
    auto icon = Picture(64, 64, {200, 120, 255, 255}, false);
    const Sprite plain = Sprite::Create(icon, {0, 0, 64, 64}, {0.5f, 0.5f});
    const Sprite sliced = Sprite::Create(icon, {0, 0, 64, 64}, {0.5f, 0.5f}, 100.0f, {16, 16, 16, 16});
    constexpr int columns = 10;
    const float cellWidth = 1125.0f / columns;
    const float cellHeight = 2436.0f / (CellCount / columns);
    for (int i = 0; i < CellCount; ++i)
    {
        const Vector2 at{static_cast<float>(i % columns) * cellWidth,
                         static_cast<float>(i / columns) * cellHeight};
        auto& cell =
            Place("Cell" + std::to_string(i), canvas.GetRectTransform(), at, {cellWidth, cellHeight});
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
    }
}

// The dressed model's kind of world: layered renderers across the screen, cut by masks that act
// on ranges of ten sorting orders.
void BuildWorld(float orthographicSize)
{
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

// 4.87 draws the world's sprites pixel for pixel; a larger size shrinks them (filtered).
void RunFrames(benchmark::State& state, bool canvas, bool world, float orthographicSize = 4.87f)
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
        if (canvas)
            BuildCanvas();
        if (world)
            BuildWorld(orthographicSize);
        // Warm up: layout, rendered runs, uploaded pictures and every buffer at its size.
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
    }
    Font::CloseAll();
}

void BM_DrawnFrame(benchmark::State& state)
{
    RunFrames(state, true, true);
}
BENCHMARK(BM_DrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

void BM_DrawnFrameCanvasOnly(benchmark::State& state)
{
    RunFrames(state, true, false);
}
BENCHMARK(BM_DrawnFrameCanvasOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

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

// The floor under the drawn frame on one thread: only the blending of the same layers into a
// 450 × 974 premultiplied frame with the fast path's kernels, every picture already at its drawn
// size (no layout, no sampling, no masks, no commands): the background filled, the 60 world
// layers of 200 × 300 pixels where they fall on the screen, then per cell its icon and a text
// line's coverage (the canvas of 1125 × 2436 units drawn at 0.4 pixels a unit, the label's line
// taken as 12 pixels high across the label). The frame benchmarks above are read as ratios to it.
void BM_DrawnFrameBlendFloor(benchmark::State& state)
{
    namespace Kernels = Platform::Engine::Detail;
    constexpr int width = 450;
    constexpr int height = 974;
    std::vector<std::uint32_t> frame(static_cast<size_t>(width) * height);
    // Premultiplied rows of the layers: the world's round shape, a cell's icon, a glyph line.
    std::vector<std::uint32_t> layer(200 * 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const float dx = (static_cast<float>(x) - 100.0f) / 100.0f;
            const float dy = (static_cast<float>(y) - 150.0f) / 150.0f;
            layer[static_cast<size_t>(y * 200 + x)] = dx * dx + dy * dy > 1.0f ? 0u : 0xFFDCA05Au;
        }
    constexpr float scale = 0.4f;
    constexpr float cellWidth = 1125.0f / 10;
    constexpr float cellHeight = 2436.0f / (CellCount / 10);
    const int iconWidth = static_cast<int>((cellWidth - 8) * scale);
    const int iconHeight = static_cast<int>((cellHeight * 0.5f - 4) * scale);
    const std::vector<std::uint32_t> icon(static_cast<size_t>(iconWidth), 0xFFFF78C8u);
    std::vector<std::uint8_t> coverage(static_cast<size_t>(iconWidth));
    for (int x = 0; x < iconWidth; ++x)
        coverage[static_cast<size_t>(x)] = static_cast<std::uint8_t>((x * 37) % 256);
    const auto& kernels = Kernels::Kernels();
    for (auto _ : state)
    {
        std::fill(frame.begin(), frame.end(), 0xFF202020u);
        for (int i = 0; i < RendererCount; ++i)
        {
            const int left = 225 + static_cast<int>((-2.25f + static_cast<float>(i % 6) * 0.55f) * 100.0f);
            const int bottom = 487 + static_cast<int>((-4.8f + static_cast<float>(i / 6) * 0.65f) * 100.0f);
            const int x0 = std::max(left, 0);
            const int x1 = std::min(left + 200, width);
            for (int y = std::max(bottom, 0); y < std::min(bottom + 300, height) && x1 > x0; ++y)
                kernels.over(frame.data() + static_cast<size_t>(y) * width + x0,
                             layer.data() + static_cast<size_t>(y - bottom) * 200 + (x0 - left), x1 - x0);
        }
        for (int i = 0; i < CellCount; ++i)
        {
            const int x = static_cast<int>((static_cast<float>(i % 10) * cellWidth + 4) * scale);
            const int y = static_cast<int>((static_cast<float>(i / 10) * cellHeight + 2) * scale);
            const int w = std::min(iconWidth, width - x);
            for (int row = 0; row < 12 && y + row < height; ++row)
                kernels.overCoverage(frame.data() + static_cast<size_t>(y + row) * width + x, coverage.data(), w,
                                     0xFFFFFFFFu);
            const int iconTop = y + static_cast<int>(cellHeight * 0.5f * scale);
            for (int row = 0; row < iconHeight && iconTop + row < height; ++row)
                kernels.over(frame.data() + static_cast<size_t>(iconTop + row) * width + x, icon.data(), w);
        }
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawnFrameBlendFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EmptyDrawnFrame(benchmark::State& state)
{
    RunFrames(state, false, false);
}
BENCHMARK(BM_EmptyDrawnFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->DenseRange(0, 2);

} // namespace
