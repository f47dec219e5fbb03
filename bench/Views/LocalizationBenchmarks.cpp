// What the game's own localization service costs for a countdown's tick, over the localization
// package with a built-in sheet (English), after a warm-up; allocations per call (`allocs/call`):
//   - BM_GameLocalizationPluralTick: the plural form of a minutes text longer than a string's own
//     room, its number put in (`PassPluralParams`, what a card's countdown asks every second);
//   - BM_GameLocalizationCounterTick: the daily gift's counter text with its one parameter, from
//     the map the localizer keeps (`GetLocalizationWithParams`).
// A text longer than 15 characters is one allocation at least: the service returns it as a new
// string.
//
//   build/release/bench/Views/bench_views --benchmark_filter='GameLocalization'

#include "AllocationCounter.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Services/Localization/GlossoLocalizationService.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace
{

// The package over a sheet of its own in temporary folders, for the benchmark's length; the
// environment it changed is put back after.
class LocalizationWorld
{
public:
    LocalizationWorld()
        : _assetsBefore(Read("DRAPO_ASSETS_DIR")), _dataBefore(Read("DRAPO_DATA_DIR"))
    {
        ::setenv("DRAPO_ASSETS_DIR", _assets.Path().c_str(), 1);
        ::setenv("DRAPO_DATA_DIR", _data.Path().c_str(), 1);
        std::filesystem::create_directories(_assets.Path() / "Localization");
        std::ofstream(_assets.Path() / Platform::Sdk::Localization::LocalizationManager::BuiltInSheetPath)
            << "Key,English\n"
               "Time/MinutePlural,\"[plural_One]{0} minute left to vote[plural_Plural]{0} minutes left to vote\"\n"
               "Bank/NextGift,Next gift in {0}\n";
        Platform::Engine::Application::Reset();
        Platform::Sdk::Localization::LocalizationManager::Reset();
        Platform::Engine::PlayerPrefs::Open(_data.Path());
        service = std::make_shared<Framework::Localization::GlossoLocalizationService>();
        service->Initialize();
        Platform::Sdk::Localization::LocalizationManager::SetCurrentLanguage("English");
    }
    ~LocalizationWorld()
    {
        service.reset();
        Platform::Sdk::Localization::LocalizationManager::Reset();
        Platform::Engine::PlayerPrefs::Close();
        Platform::Engine::Application::Reset();
        Restore("DRAPO_ASSETS_DIR", _assetsBefore);
        Restore("DRAPO_DATA_DIR", _dataBefore);
    }

    std::shared_ptr<Framework::Localization::GlossoLocalizationService> service;

private:
    static std::optional<std::string> Read(const char* name)
    {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    Support::TempFolder _assets;
    Support::TempFolder _data;
    std::optional<std::string> _assetsBefore;
    std::optional<std::string> _dataBefore;
};

template <typename Call> void MeasureCalls(benchmark::State& state, Call call)
{
    for (int i = 0; i < 16; ++i)
        call(i);
    const std::size_t before = AllocationCount();
    std::int64_t calls = 0;
    for (auto _ : state)
        call(static_cast<int>(calls++ % 60));
    state.counters["allocs/call"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(calls > 0 ? calls : 1);
}

void BM_GameLocalizationPluralTick(benchmark::State& state)
{
    LocalizationWorld world;
    const std::string translation = world.service->GetLocalization("Time/MinutePlural");
    const std::string name = "0";
    std::string last;
    MeasureCalls(state,
                 [&](int minutes)
                 {
                     std::string text = world.service->PassPluralParams(translation, name, minutes + 2);
                     benchmark::DoNotOptimize(text.data());
                     if (minutes == 0)
                         last = std::move(text);
                 });
    state.SetLabel(last);
}
BENCHMARK(BM_GameLocalizationPluralTick);

void BM_GameLocalizationCounterTick(benchmark::State& state)
{
    LocalizationWorld world;
    Platform::Text::OrderedMap<std::string, std::string> params{{"0", "05:59:30"}};
    std::string last;
    MeasureCalls(state,
                 [&](int seconds)
                 {
                     params.begin()->second[7] = static_cast<char>('0' + seconds % 10);
                     std::string text = world.service->GetLocalizationWithParams("Bank/NextGift", params);
                     benchmark::DoNotOptimize(text.data());
                     if (seconds == 0)
                         last = std::move(text);
                 });
    state.SetLabel(last);
}
BENCHMARK(BM_GameLocalizationCounterTick);

} // namespace
