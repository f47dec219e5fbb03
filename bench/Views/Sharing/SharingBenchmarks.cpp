// The share picture's two pixel routines on a 1500 x 2000 shot, each against a plain copy of the
// same background (the baseline): time per call, and the peak of heap bytes held during a call
// above what was held before it ("peak_MB"), per routine.
//
//     BM_PlainCopy          a new texture with the background's pixels
//     BM_LogoOverShot       the offset routine: the shot with a 300 x 120 logo at scale 1
//     BM_LookOverBackground the sprite routine: a 1500 x 2000 background with a 1500 x 2000 look of
//                           varying alpha, at scale 1

#include "Platform/Engine/RectInt.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Views/Common/ScreenshotUtils.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace
{

std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};

void* Take(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    const std::size_t live = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live))
    {
    }
    return p;
}

void Give(void* p)
{
    if (p == nullptr)
        return;
    g_live.fetch_sub(malloc_usable_size(p));
    std::free(p);
}

} // namespace

void* operator new(std::size_t size)
{
    return Take(size);
}
void* operator new[](std::size_t size)
{
    return Take(size);
}
void operator delete(void* p) noexcept
{
    Give(p);
}
void operator delete[](void* p) noexcept
{
    Give(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Give(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Give(p);
}

namespace
{

using Platform::Engine::Color32;
using Platform::Engine::Sprite;
using Platform::Engine::Texture2D;

constexpr int Width = 1500;
constexpr int Height = 2000;

std::shared_ptr<Texture2D> Pattern(int width, int height, bool varyAlpha)
{
    auto texture = std::make_shared<Texture2D>(width, height);
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] =
                Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x + y),
                        varyAlpha ? static_cast<uint8_t>((x * 7 + y * 3) & 0xff) : uint8_t{255}};
    texture->SetPixels32(pixels);
    return texture;
}

// Runs `call` (which returns the texture it made) once per iteration; reports the peak bytes held
// during a call above those held before it.
template <typename Call> void Measure(benchmark::State& state, Call call)
{
    std::size_t peakAbove = 0;
    for (auto _ : state)
    {
        const std::size_t before = g_live.load();
        g_peak.store(before);
        std::shared_ptr<Texture2D> made = call();
        benchmark::DoNotOptimize(made.get());
        peakAbove = std::max(peakAbove, g_peak.load() - before);
        made->Destroy();
    }
    state.counters["peak_MB"] = static_cast<double>(peakAbove) / (1024.0 * 1024.0);
}

void BM_PlainCopy(benchmark::State& state)
{
    const auto bg = Pattern(Width, Height, false);
    Measure(state,
            [&]
            {
                auto copy = std::make_shared<Texture2D>(Width, Height);
                copy->CopyPixels(*bg, {0, 0, Width, Height}, 0, 0);
                return copy;
            });
}
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);

void BM_LogoOverShot(benchmark::State& state)
{
    const auto shot = Pattern(Width, Height, false);
    const auto logo = Pattern(300, 120, true);
    Measure(state, [&] { return Drapo::PresentationLayer::ScreenshotUtils::CombineUIScreenshot(*shot, *logo, 1.0f, 0.05f, 0.05f); });
}
BENCHMARK(BM_LogoOverShot)->Unit(benchmark::kMillisecond);

void BM_LookOverBackground(benchmark::State& state)
{
    const auto bg = Sprite::Create(Pattern(Width, Height, false), {0, 0, Width, Height}, {0, 0});
    const auto look = Sprite::Create(Pattern(Width, Height, true), {0, 0, Width, Height}, {0, 0});
    Measure(state, [&] { return Drapo::PresentationLayer::ScreenshotUtils::CombineUIScreenshot(bg, look, 1.0f, false); });
}
BENCHMARK(BM_LookOverBackground)->Unit(benchmark::kMillisecond);

} // namespace
