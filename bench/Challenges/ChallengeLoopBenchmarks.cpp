// What sending a look costs on the main thread, step by step, from the model's picture as the
// screenshot service hands it (1500 x 2000 RGBA, a figure with soft edges over transparency) to
// the compressed submission the hub sends:
//   - BM_ChallengeLoopStep/0: halving the picture (trilinear), as the picture cache does;
//   - BM_ChallengeLoopStep/1: the halved picture to PNG and standard Base64 (the submission's text);
//   - BM_ChallengeLoopStep/2: the submission with the picture inside, to JSON;
//   - BM_ChallengeLoopStep/3: that JSON, gzip-compressed (the hub's compressed value);
//   - BM_ChallengeLoopTotal: the four in a row, as one submission runs them.
// Each reports its allocations per run; the total also reports the sizes (PNG, Base64, JSON and
// gzip bytes), the gzip gain (JSON bytes per gzip byte) and the process's peak resident memory.
// bench/Engine's BM_DrawnFrame is linked in, so that every step reads as a ratio to a drawn frame
// in the same run; bench_client's BM_LookImageUpload gives the upload over loopback at the PNG's
// size:
//
//   build/release/bench/Challenges/bench_challenge_loop --benchmark_filter='ChallengeLoop|BM_DrawnFrame/2/'

#include "AllocationCounter.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"
#include "Framework/ApplicationLayer/Extensions/TextureExtension.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Text/Json.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::Extensions::TextureExtension;
using Drapo::Shared::Models::Compressed;
using Drapo::Shared::Models::Rewards::Requests::SubmitChallengeLookModel;
using Platform::Engine::Color32;
using Platform::Engine::FilterMode;
using Platform::Engine::Texture2D;

constexpr int CaptureWidth = 1500;
constexpr int CaptureHeight = 2000;

// A dressed figure's stand-in: an upright ellipse of shaded colour with a little noise (cloth,
// hair), soft at its edge, transparent around it.
const std::vector<Color32>& CapturePixels()
{
    static const std::vector<Color32> pixels = []
    {
        std::vector<Color32> out(static_cast<size_t>(CaptureWidth) * CaptureHeight);
        std::mt19937 random(5);
        for (int y = 0; y < CaptureHeight; ++y)
            for (int x = 0; x < CaptureWidth; ++x)
            {
                const float dx = (x - CaptureWidth * 0.5f) / (CaptureWidth * 0.3f);
                const float dy = (y - CaptureHeight * 0.5f) / (CaptureHeight * 0.46f);
                const float d = std::sqrt(dx * dx + dy * dy);
                Color32& p = out[static_cast<size_t>(y) * CaptureWidth + x];
                if (d > 1.0f)
                    continue;
                const int noise = static_cast<int>(random() % 24);
                p.r = static_cast<uint8_t>(150 + (y * 80) / CaptureHeight + noise);
                p.g = static_cast<uint8_t>(60 + (x * 60) / CaptureWidth + noise);
                p.b = static_cast<uint8_t>(110 + noise);
                p.a = static_cast<uint8_t>(d > 0.97f ? (1.0f - d) * 255.0f / 0.03f : 255.0f);
            }
        return out;
    }();
    return pixels;
}

std::shared_ptr<Texture2D> Capture()
{
    auto texture = std::make_shared<Texture2D>(CaptureWidth, CaptureHeight);
    texture->SetPixels32(CapturePixels());
    return texture;
}

std::shared_ptr<Texture2D> Halved()
{
    auto texture = Capture();
    TextureExtension::Scale(*texture, CaptureWidth / 2, CaptureHeight / 2, FilterMode::Trilinear);
    return texture;
}

SubmitChallengeLookModel Look(std::string base64)
{
    SubmitChallengeLookModel look;
    look.ChallengeId = 101;
    look.MakeupId = 3;
    look.HairId = 12;
    look.Clothes = std::vector<Drapo::Shared::Models::Looks::LookClothes>{{5, false}, {6, true}, {9, false}};
    look.StickerIds = std::vector<int>{701};
    look.TattooIds = std::vector<int>();
    look.LookIcon.emplace().Base64Content = std::move(base64);
    return look;
}

double PeakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ReportAllocations(benchmark::State& state, std::size_t before)
{
    state.counters["allocs/run"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                      static_cast<double>(state.iterations()));
}

void BM_ChallengeLoopStep(benchmark::State& state)
{
    const int step = static_cast<int>(state.range(0));
    const std::string base64 = TextureExtension::ToBase64(*Halved());
    const std::string json = Platform::Text::Json::Serialize(Look(base64), Compressed<>::Settings);
    std::size_t allocations = 0;
    for (auto _ : state)
    {
        switch (step)
        {
        case 0: {
            state.PauseTiming();
            auto texture = Capture();
            state.ResumeTiming();
            const std::size_t before = AllocationCount();
            TextureExtension::Scale(*texture, CaptureWidth / 2, CaptureHeight / 2, FilterMode::Trilinear);
            allocations += AllocationCount() - before;
            benchmark::DoNotOptimize(texture.get());
            state.PauseTiming();
            texture.reset();
            state.ResumeTiming();
            break;
        }
        case 1: {
            state.PauseTiming();
            auto texture = Halved();
            state.ResumeTiming();
            const std::size_t before = AllocationCount();
            auto text = TextureExtension::ToBase64(*texture);
            allocations += AllocationCount() - before;
            benchmark::DoNotOptimize(text.data());
            break;
        }
        case 2: {
            state.PauseTiming();
            auto look = Look(base64);
            state.ResumeTiming();
            const std::size_t before = AllocationCount();
            auto text = Platform::Text::Json::Serialize(look, Compressed<>::Settings);
            allocations += AllocationCount() - before;
            benchmark::DoNotOptimize(text.data());
            break;
        }
        default: {
            const std::size_t before = AllocationCount();
            auto bytes = Compressed<>::CompressJson(json);
            allocations += AllocationCount() - before;
            benchmark::DoNotOptimize(bytes.data());
            break;
        }
        }
    }
    state.counters["allocs/run"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ChallengeLoopStep)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_ChallengeLoopTotal(benchmark::State& state)
{
    std::size_t png = 0;
    std::size_t base64 = 0;
    std::size_t json = 0;
    std::size_t gzip = 0;
    const std::size_t before = AllocationCount();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto texture = Capture();
        state.ResumeTiming();
        TextureExtension::Scale(*texture, CaptureWidth / 2, CaptureHeight / 2, FilterMode::Trilinear);
        std::string text = TextureExtension::ToBase64(*texture);
        base64 = text.size();
        png = text.size() / 4 * 3 - (text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0);
        const SubmitChallengeLookModel look = Look(std::move(text));
        const std::string serialized = Platform::Text::Json::Serialize(look, Compressed<>::Settings);
        json = serialized.size();
        gzip = Compressed<>::CompressJson(serialized).size();
        state.PauseTiming();
        texture.reset();
        state.ResumeTiming();
    }
    ReportAllocations(state, before);
    state.counters["png_bytes"] = static_cast<double>(png);
    state.counters["base64_bytes"] = static_cast<double>(base64);
    state.counters["json_bytes"] = static_cast<double>(json);
    state.counters["gzip_bytes"] = static_cast<double>(gzip);
    state.counters["gzip_gain"] = gzip > 0 ? static_cast<double>(json) / static_cast<double>(gzip) : 0.0;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ChallengeLoopTotal)->Unit(benchmark::kMillisecond);

} // namespace
