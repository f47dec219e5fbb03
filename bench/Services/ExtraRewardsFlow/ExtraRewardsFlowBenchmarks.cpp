#include "Platform/Engine/PlayerPrefs.h"
#include "Services/ExtraRewardsFlow/ExtraRewardsFlowService.h"
#include "Support/Fakes/Advertising/FakeAdvertisingProvider.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Drapo::ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlow;
using Drapo::ApplicationLayer::ExtraRewardsFlow::ExtraRewardsFlowModel;
using Drapo::ApplicationLayer::ExtraRewardsFlow::ExtraRewardsFlowService;
using Platform::Engine::PlayerPrefs;

// What a focus loss costs the main thread in the reward screens' video pacing: `SaveData` with
// ten placements counted (all kept across sessions) and the stored settings' flush, against the
// flush alone after a one-value change. Each call is timed on its own, 100 of each per repetition
// after a warm-up; the medians, the worsts and their ratios are reported. The stored settings
// live in a folder of this run.
//
//   build/release/bench/Services/bench_services --benchmark_filter=ExtraRewardsFlow
constexpr int Calls = 100;
constexpr int Placements = 10;

class StoredSettings
{
public:
    static StoredSettings& Get()
    {
        static StoredSettings* settings = new StoredSettings;
        return *settings;
    }

private:
    StoredSettings()
    {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("drapo-bench-extra-rewards-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        PlayerPrefs::Open(folder);
    }
};

struct Timings
{
    std::vector<double> micros;

    template <typename Call> void Add(Call&& call)
    {
        const auto start = std::chrono::steady_clock::now();
        call();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    double Median()
    {
        std::ranges::sort(micros);
        return micros[micros.size() / 2];
    }
    double Worst() const { return *std::ranges::max_element(micros); }
};

// The two are timed in turn, call by call, so that the disk's moods (other programs syncing)
// fall on both alike.
void BM_ExtraRewardsFlowSaveDataAgainstTheFlushAlone(benchmark::State& state)
{
    StoredSettings::Get();
    auto provider = std::make_shared<Support::Fakes::FakeAdvertisingProvider>();
    provider->canShow = true;
    ExtraRewardsFlowService service(provider, nullptr);
    ExtraRewardsFlowModel model;
    for (int i = 0; i < Placements; ++i)
        model.RewardsFlow.push_back(ExtraRewardFlow{"Placement" + std::to_string(i), 2, true, true});
    service.UpdateModel(model);
    int n = 0;
    // A counter moves between two saves, as an occasion between focus losses does; the flush alone
    // follows a one-value change.
    auto save = [&]
    {
        benchmark::DoNotOptimize(service.CanShowAds("Placement" + std::to_string(n++ % Placements)));
        service.SaveData();
    };
    auto flush = [&]
    {
        PlayerPrefs::SetInt("BenchFlushValue", n++);
        PlayerPrefs::Save();
    };
    for (int i = 0; i < 10; ++i)
    {
        save();
        flush();
    }
    Timings saves;
    Timings flushes;
    for (auto _ : state)
    {
        saves.micros.clear();
        flushes.micros.clear();
        for (int i = 0; i < Calls; ++i)
        {
            saves.Add(save);
            flushes.Add(flush);
        }
    }
    const double saveMedian = saves.Median();
    const double flushMedian = flushes.Median();
    state.counters["save_median_us"] = saveMedian;
    state.counters["save_worst_us"] = saves.Worst();
    state.counters["flush_median_us"] = flushMedian;
    state.counters["flush_worst_us"] = flushes.Worst();
    state.counters["median_ratio"] = saveMedian / flushMedian;
    state.counters["worst_ratio"] = saves.Worst() / flushes.Worst();
}
BENCHMARK(BM_ExtraRewardsFlowSaveDataAgainstTheFlushAlone)
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

} // namespace
