#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Sdk/Localization/LocalizationManager.h"
#include "Services/Localization/GlossoLocalizationService.h"
#include "Services/Localization/LocalizationUIComponent.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Framework::Localization::GlossoLocalizationService;
using Platform::Sdk::Localization::LocalizationManager;
using Language = Drapo::Shared::Models::Common::Bidirectional::Language;

constexpr int SheetKeys = 3000;
const char* const Languages[] = {"English", "Spanish", "French", "Portuguese", "German", "Italian", "Russian", "Ukrainian"};

// A downloaded sheet as large as a grown game's: 3 000 keys in the eight languages, texts of some
// forty characters, every tenth a quoted plural text with a comma and a line break.
std::string MakeSheet()
{
    std::string sheet = "Key";
    for (const char* language : Languages)
        sheet += std::string(",") + language;
    sheet += "\n";
    for (int key = 0; key < SheetKeys; ++key)
    {
        sheet += "Section" + std::to_string(key % 12) + "/Key_" + std::to_string(key);
        for (int language = 0; language < 8; ++language)
        {
            if (key % 10 == 0)
                sheet += ",\"[plural_One]{0} look, in language " + std::to_string(language) +
                         "\n[plural_Plural]{0} looks, in language " + std::to_string(language) + "\"";
            else
                sheet += ",The text of key " + std::to_string(key) + " in language " + std::to_string(language);
        }
        sheet += "\n";
    }
    return sheet;
}

// The package with the shipped default sheet and a private data folder of this run, on one engine.
// Never destroyed: the engine stays up until the process ends.
class World
{
public:
    static World& Get()
    {
        static World* world = new World;
        return *world;
    }

    const std::string& Sheet() const { return _sheet; }
    GlossoLocalizationService& Service() { return *_service; }
    Platform::Engine::Engine& Engine() { return *_engine; }

    // A new start of the service: the package again, and the cached sheet re-imported.
    void Restart()
    {
        LocalizationManager::Reset();
        _service = std::make_shared<GlossoLocalizationService>();
        _service->Initialize();
    }

private:
    World() : _sheet(MakeSheet())
    {
        Platform::MainThread::Bind();
        std::string pattern = (std::filesystem::temp_directory_path() / "drapo-localization-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        _folder = pattern;
        ::setenv("DRAPO_DATA_DIR", _folder.c_str(), 1);
        Platform::Engine::Application::Reset();
        Platform::Engine::PlayerPrefs::Open(_folder);
        _engine = std::make_unique<Platform::Engine::Engine>();
        Restart();
        _service->UpdateLocalization(_sheet);
        static const std::filesystem::path folder = _folder;
        std::atexit([] { std::filesystem::remove_all(folder); });
    }

    std::string _sheet;
    std::filesystem::path _folder;
    std::unique_ptr<Platform::Engine::Engine> _engine;
    std::shared_ptr<GlossoLocalizationService> _service;
};

// The download's import: the sheet read, its terms applied in replace mode, the text written to
// the private cache.
void BM_ImportSheet(benchmark::State& state)
{
    auto& world = World::Get();
    for (auto _ : state)
        world.Service().UpdateLocalization(world.Sheet());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * world.Sheet().size()));
    state.counters["keys"] = SheetKeys;
}
BENCHMARK(BM_ImportSheet)->Unit(benchmark::kMillisecond);

// What the container's start costs the next runs: the package with the shipped sheet, then the
// cached 3 000-key sheet read and applied again.
void BM_StartReimport(benchmark::State& state)
{
    auto& world = World::Get();
    for (auto _ : state)
        world.Restart();
    if (world.Service().GetLocalization("Section1/Key_1") != "The text of key 1 in language 0")
        state.SkipWithError("the cached sheet was not applied");
}
BENCHMARK(BM_StartReimport)->Unit(benchmark::kMillisecond);

std::vector<std::string> Keys(int count)
{
    std::mt19937 random(7);
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i)
    {
        const int key = static_cast<int>(random() % SheetKeys);
        keys.push_back("Section" + std::to_string(key % 12) + "/Key_" + std::to_string(key));
    }
    return keys;
}

// Plain lookups of keys spread over the sheet.
void BM_Lookup(benchmark::State& state)
{
    auto& world = World::Get();
    const auto keys = Keys(1024);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(world.Service().GetLocalization(keys[i++ & 1023]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Lookup);

// Lookups with positional parameters whose number picks the plural form (marker form).
void BM_LookupWithPlural(benchmark::State& state)
{
    auto& world = World::Get();
    std::vector<std::string> keys;
    for (int key = 0; key < SheetKeys; key += 10)
        keys.push_back("Section" + std::to_string(key % 12) + "/Key_" + std::to_string(key));
    const std::vector<std::vector<std::string>> entries{{"1"}, {"5"}, {"21"}, {"0"}};
    std::size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(
            world.Service().GetLocalizationWithDefaultParams(keys[i % keys.size()], entries[i & 3]));
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LookupWithPlural);

// A language change with 500 live labels on a canvas: every label re-translates inside the call.
void BM_SetCurrentLanguageWith500Labels(benchmark::State& state)
{
    using namespace Platform::Engine;
    auto& world = World::Get();
    auto service = std::shared_ptr<GlossoLocalizationService>(&world.Service(), [](auto*) {});
    GameObject& canvas = GameObject::CreateWithTransform<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>();
    const auto keys = Keys(500);
    for (const auto& key : keys)
    {
        GameObject& object = GameObject::CreateWithTransform<RectTransform>(key, &canvas.GetTransform());
        object.AddComponent<Label>();
        object.SetActive(false);
        auto& component = object.AddComponent<Framework::Localization::LocalizationUIComponent>();
        component.key = key;
        component.Constructor(service);
        object.SetActive(true);
    }
    world.Engine().RunFrame();
    if (world.Service().LanguageHasChanged().Handlers().size() != 500)
        state.SkipWithError("the labels did not subscribe");
    bool french = false;
    for (auto _ : state)
    {
        french = !french;
        auto change = world.Service().SetCurrentLanguage(french ? Language::Fr : Language::En);
        if (!change.IsCompletedSuccessfully())
            state.SkipWithError("the change did not end at once");
    }
    Object::DestroyImmediate(&canvas);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetCurrentLanguageWith500Labels)->Unit(benchmark::kMicrosecond);

} // namespace
