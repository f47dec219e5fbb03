// What a frame costs with many running tweens, and proof that advancing them allocates nothing:
// this binary counts every allocation (AllocationCounter.cpp), and each frame benchmark reports the
// allocations per frame it saw (`allocs/frame`, expected 0).

#include "AllocationCounter.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/VirtualClock.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

using namespace Platform;
using namespace Platform::Engine;

namespace
{

constexpr int TweenCount = 500;

// The values a screen's worth of views would animate.
struct Targets
{
    std::vector<float> alphas = std::vector<float>(TweenCount);
    std::vector<Vector2> positions = std::vector<Vector2>(TweenCount);
    std::vector<Color32> colours = std::vector<Color32>(TweenCount);
};

// Endless back-and-forth loops of floats, 2D vectors and colours, a third each, with varied
// eases and durations so that they are at different points of their loops.
void StartTweeners(Targets& t)
{
    for (int i = 0; i < TweenCount; ++i)
    {
        float duration = 0.3f + 0.01f * static_cast<float>(i % 50);
        auto ease = static_cast<Ease>(i % 31);
        switch (i % 3)
        {
        case 0:
            Tweens::To<float>([&t, i] { return t.alphas[i]; }, [&t, i](float v) { t.alphas[i] = v; }, 1.0f,
                              duration)
                .SetEase(ease)
                .SetLoops(-1, LoopType::Yoyo);
            break;
        case 1:
            Tweens::To<Vector2>([&t, i] { return t.positions[i]; },
                                [&t, i](Vector2 v) { t.positions[i] = v; }, Vector2{100.0f, 50.0f}, duration)
                .SetEase(ease)
                .SetLoops(-1, LoopType::Yoyo)
                .OnUpdate([] {});
            break;
        default:
            Tweens::ToAlpha([&t, i] { return t.colours[i]; }, [&t, i](Color32 c) { t.colours[i] = c; }, 0.0f,
                            duration)
                .SetEase(ease)
                .SetLoops(-1, LoopType::Yoyo);
            break;
        }
    }
}

// The same 500 tweens as 50 endless sequences of ten (appends and joins).
void StartSequences(Targets& t)
{
    for (int s = 0; s < TweenCount / 10; ++s)
    {
        auto sequence = Tweens::NewSequence().SetLoops(-1, LoopType::Yoyo);
        for (int k = 0; k < 10; ++k)
        {
            int i = s * 10 + k;
            auto tween =
                Tweens::To<Vector2>([&t, i] { return t.positions[i]; },
                                    [&t, i](Vector2 v) { t.positions[i] = v; }, Vector2{10.0f, 5.0f}, 0.2f);
            if (k % 2 == 0)
                sequence.Append(tween);
            else
                sequence.Join(tween);
        }
    }
}

void RunFrames(benchmark::State& state, FrameDriver& driver)
{
    // Warm up: every tween starts (reads its start value) and every list reaches its size.
    for (int i = 0; i < 120; ++i)
    {
        driver.Step(16);
        Tweens::Update();
    }
    std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        driver.Step(16);
        Tweens::Update();
        ++frames;
    }
    std::size_t allocations = AllocationCount() - before;
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(allocations) / static_cast<double>(std::max<std::int64_t>(frames, 1)));
    state.counters["top-level tweens"] = Tweens::ActiveCount();
}

// The frame alone, no tweens: the baseline the other two include.
void BM_EmptyFrame(benchmark::State& state)
{
    FrameDriver driver(std::make_shared<VirtualClock>());
    RunFrames(state, driver);
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWith500Tweeners(benchmark::State& state)
{
    FrameDriver driver(std::make_shared<VirtualClock>());
    Targets targets;
    StartTweeners(targets);
    RunFrames(state, driver);
    Tweens::Clear();
}
BENCHMARK(BM_FrameWith500Tweeners);

void BM_FrameWith500TweensIn50Sequences(benchmark::State& state)
{
    FrameDriver driver(std::make_shared<VirtualClock>());
    Targets targets;
    StartSequences(targets);
    RunFrames(state, driver);
    Tweens::Clear();
}
BENCHMARK(BM_FrameWith500TweensIn50Sequences);

// Making, running to the end and dropping 500 short tweens: the cost of the tweens' turnover
// (allocations here are the tweens' own, made at their start).
void BM_Start500TweensAndRunThemOut(benchmark::State& state)
{
    FrameDriver driver(std::make_shared<VirtualClock>());
    Targets targets;
    for (auto _ : state)
    {
        for (int i = 0; i < TweenCount; ++i)
            Tweens::To<float>([&targets, i] { return targets.alphas[i]; },
                              [&targets, i](float v) { targets.alphas[i] = v; }, 1.0f, 0.05f);
        for (int f = 0; f < 5; ++f)
        {
            driver.Step(16);
            Tweens::Update();
        }
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
    Tweens::Clear();
}
BENCHMARK(BM_Start500TweensAndRunThemOut);

} // namespace
