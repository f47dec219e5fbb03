#include "Framework/Logger/FileLogger.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/PlayerPrefsStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace
{

// A private folder of this run, removed at exit.
const std::filesystem::path& BenchFolder()
{
    static const std::filesystem::path folder = []
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "drapo-framework-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        std::atexit([] { std::filesystem::remove_all(BenchFolder()); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// One log line through the file writer, as the handler chain hands it over: the line is formatted,
// stamped and written through to the file (the writer keeps no buffer, every line reaches the
// file at once). With two threads both write to the same file under the writer's lock.
void BM_FileLoggerLine(benchmark::State& state)
{
    static Framework::Logger::FileLogger* logger = nullptr;
    if (state.thread_index() == 0)
    {
        std::filesystem::remove_all(BenchFolder() / "logs");
        std::filesystem::create_directories(BenchFolder() / "logs");
        logger = new Framework::Logger::FileLogger(BenchFolder() / "logs");
    }
    const std::string args[] = {"Boot", "Loading clothes set 42 of 310 from the catalogue cache"};
    for (auto _ : state)
        logger->LogFormat(Platform::LogType::Log, nullptr, "{0}: {1}", args);
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
    {
        delete logger;
        logger = nullptr;
    }
}
BENCHMARK(BM_FileLoggerLine)->Threads(1)->Threads(2)->UseRealTime();

// The typed settings with about 1 MB stored: 1 000 entries of 1 KB.
class SettingsFixture : public benchmark::Fixture
{
public:
    void SetUp(const benchmark::State&) override
    {
        std::filesystem::remove_all(BenchFolder() / "prefs");
        std::filesystem::create_directories(BenchFolder() / "prefs");
        Platform::Engine::PlayerPrefs::Open(BenchFolder() / "prefs");
        storage = std::make_unique<Framework::Storage::PlayerPrefsStorage>(Platform::DefaultLoggerShared());
        for (int i = 0; i < Entries; ++i)
            storage->SaveString(Key(i), Value(i));
    }
    void TearDown(const benchmark::State&) override
    {
        storage.reset();
        Platform::Engine::PlayerPrefs::Close();
    }

    static constexpr int Entries = 1000;
    static std::string Key(int i) { return "entry_" + std::to_string(i); }
    static std::string Value(int i) { return std::string(1024, static_cast<char>('a' + i % 26)); }

    std::unique_ptr<Framework::Storage::PlayerPrefsStorage> storage;
};

BENCHMARK_F(SettingsFixture, ReadString1KB)(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
    {
        auto value = storage->LoadString(Key(i));
        benchmark::DoNotOptimize(value);
        i = (i + 7) % Entries;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_F(SettingsFixture, WriteString1KB)(benchmark::State& state)
{
    int i = 0;
    const std::string value(1024, 'z');
    for (auto _ : state)
    {
        storage->SaveString(Key(i), value);
        i = (i + 7) % Entries;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_F(SettingsFixture, ReadWriteInt)(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
    {
        storage->SaveInt("counter", i);
        auto value = storage->LoadInt("counter");
        benchmark::DoNotOptimize(value);
        ++i;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

// `Save` of a store of range(0) keys (a third each ints, floats and 40-byte texts), with the last
// good copy (range(1) 1) and without it (0): a few keys change before each save, as between two
// saves of a run. The copy's cost is the ratio of the two.
void BM_SettingsSave(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    const bool copy = state.range(1) != 0;
    const auto folder = BenchFolder() / ("save-" + std::to_string(keys) + (copy ? "-copy" : ""));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
        Platform::Engine::PlayerPrefsStore store(folder, Platform::Engine::PlayerPrefsStoreOptions{copy});
        for (int i = 0; i < keys; ++i)
        {
            const std::string key = "key" + std::to_string(i);
            if (i % 3 == 0)
                store.SetInt(key, i);
            else if (i % 3 == 1)
                store.SetFloat(key, static_cast<float>(i) / 3);
            else
                store.SetString(key, std::string(40, static_cast<char>('a' + i % 26)));
        }
        store.Save();
        int round = 0;
        for (auto _ : state)
        {
            for (int i = 0; i < 3; ++i)
                store.SetInt("key" + std::to_string((round * 3 + i) * 3 % keys), round);
            ++round;
            store.Save();
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SettingsSave)->Args({200, 0})->Args({200, 1})->Args({5000, 0})->Args({5000, 1})->UseRealTime();

} // namespace
