// What the item catalogue costs a player at every start, over the local server's generated
// catalogue of 20 000 clothes:
//
// - the check of the merged clothes set against the server's checksum (`IsCacheValid` over the
//   set as the device holds it) beside the raw cost of writing and hashing the same records held
//   in a plain vector (`CalculateHash`), the floor the check is measured against;
// - a whole `Initialize` of a device without stored sets whose seven checked sets all match,
//   taken apart by running it three ways: the merge alone (saving switched off, no check), merge
//   and storage write (no check; the bytes written are counted), and the whole start;
// - the clothes mismatch path: the server changed its clothes, so the start downloads them over
//   loopback, decompresses them, empties the set, merges the download and checks it again (and
//   the download with its decompression alone);
// - `Items::Fetch` of a list of about 2 000 clothes (a filter of sub-categories), which must fit
//   in one frame.
//
//   cmake --preset release && cmake --build --preset release -j6 --target bench_catalogue
//   build/release/bench/Catalogue/bench_catalogue

#include "CatalogueFixtures.h"
#include "CatalogueState.h"
#include "Drapo/Client/HubrixClient.h"
#include "Drapo/Shared/Services/Implementations/HashValidator.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Logger/ICrashlyticsLogger.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "OperationSwitches.h"
#include "OperationTable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Rx/Subject.h"
#include "Server.h"
#include "Services/Cache/CacheSavingConfigs.h"
#include "Services/Cache/CacheService.h"
#include "Services/Cache/CatalogueSets.h"
#include "Services/DressUp/DressUpLocalizationService.h"
#include "Services/DressUp/Items.h"
#include "Services/DressUp/UserClothesService.h"
#include "Services/User/ChallengeEnvironmentService.h"
#include "Services/User/SelectedChallengeService.h"
#include "Services/User/UserHairService.h"
#include "Services/User/UserMakeUpService.h"
#include "Services/User/UserProfile.h"
#include "Services/User/UserStickersService.h"
#include "Services/User/UserTattoosService.h"
#include "Support/Fakes/Client/FakeSharedServiceLocator.h"
#include "Support/Fakes/TimeSynchronizer/FakeTimeSync.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using namespace Drapo::ApplicationLayer;
using namespace Drapo::Shared::Models::Dressup::Bidirectional;
using Drapo::Shared::Models::Users::Bidirectional::HashDateModel;
using Drapo::Shared::Models::Users::Responses::InitializationResponse;

constexpr int ClothesCount = 20000;

class SilentHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

std::shared_ptr<Platform::ILogger> Silent()
{
    static const auto logger = std::make_shared<Platform::Logger>(std::make_shared<SilentHandler>());
    return logger;
}

class NoCrashReports final : public Framework::Logger::ICrashlyticsLogger
{
public:
    void SetUserId(const std::string&) override {}
    bool Enable() override { return true; }
};

// The device's settings store, counting the bytes of the texts written to it.
class CountingStorage final : public Framework::Storage::IApplicationStorage
{
public:
    explicit CountingStorage(std::shared_ptr<Framework::Storage::IApplicationStorage> inner) : _inner(std::move(inner)) {}

    void Delete(std::string_view key) override { _inner->Delete(key); }
    void SaveInt(std::string_view key, int32_t value) override { _inner->SaveInt(key, value); }
    std::optional<int32_t> LoadInt(std::string_view key) override { return _inner->LoadInt(key); }
    void SaveBool(std::string_view key, bool value) override { _inner->SaveBool(key, value); }
    std::optional<bool> LoadBool(std::string_view key) override { return _inner->LoadBool(key); }
    void SaveString(std::string_view key, std::string_view value) override
    {
        written += value.size();
        _inner->SaveString(key, value);
    }
    std::optional<std::string> LoadString(std::string_view key) override { return _inner->LoadString(key); }
    void SaveDateTime(std::string_view key, const Platform::DateTimeOffset& value) override
    {
        _inner->SaveDateTime(key, value);
    }
    std::optional<Platform::DateTimeOffset> LoadDateTime(std::string_view key) override
    {
        return _inner->LoadDateTime(key);
    }
    void Flush() override { _inner->Flush(); }
    void DumpToLog() override {}

    size_t written = 0;

private:
    std::shared_ptr<Framework::Storage::IApplicationStorage> _inner;
};

// The start-up reply of a device without stored sets: every set of `catalogue` with its checksums.
std::shared_ptr<InitializationResponse> ReplyOf(const DevServer::CatalogueFixtures& catalogue)
{
    auto reply = std::make_shared<InitializationResponse>();
    reply->Brands = catalogue.Brands;
    reply->Categories = catalogue.Categories.Items;
    reply->Collections = catalogue.Collections.Items;
    reply->Levels = catalogue.Levels.Items;
    reply->Colors = catalogue.Colors.Items;
    reply->Styles = catalogue.Styles.Items;
    reply->Makeups = catalogue.Makeups.Items;
    reply->HairGroups = catalogue.HairGroups.Items;
    reply->Stickers = catalogue.Stickers.Items;
    reply->SkinTones = catalogue.SkinTones.Items;
    reply->Clothes = catalogue.Clothes.Clothes;
    reply->TattooCollections = catalogue.TattooCollections;
    reply->TattooLocations = catalogue.TattooLocations;
    reply->AllClothesHash = catalogue.Clothes.Hash.ToOptional();
    auto& sync = reply->SynchronizationData.Edit();
    sync.Collections = HashDateModel(catalogue.Dates.Collections, catalogue.Collections.Hash.ToOptional());
    sync.Colors = HashDateModel(catalogue.Dates.Colors, catalogue.Colors.Hash.ToOptional());
    sync.Styles = HashDateModel(catalogue.Dates.Styles, catalogue.Styles.Hash.ToOptional());
    sync.Makeups = HashDateModel(catalogue.Dates.Makeups, catalogue.Makeups.Hash.ToOptional());
    sync.HairGroups = HashDateModel(catalogue.Dates.HairGroups, catalogue.HairGroups.Hash.ToOptional());
    sync.Stickers = HashDateModel(catalogue.Dates.Stickers, catalogue.Stickers.Hash.ToOptional());
    return reply;
}

// One engine on the real clock, one data folder of this run, one local server on loopback with
// 20 000 clothes and one hub client connected to it serve every benchmark.
class World
{
public:
    // Never destroyed: the engine, the server and the connection stay up until the process ends.
    static World& Get()
    {
        static World* world = new World;
        return *world;
    }

    DevServer::Server& Server() { return *_server; }
    const std::shared_ptr<Drapo::Client::HubrixClient>& Client() { return _client; }
    // The catalogue as the server generated it, before any benchmark changed it.
    const DevServer::CatalogueFixtures& Original() const { return *_original; }
    const std::shared_ptr<Framework::Storage::IApplicationStorage>& Storage() const { return _storage; }

    template <typename T>
    T Await(const Platform::Task<T>& task)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted())
        {
            if (std::chrono::steady_clock::now() > deadline)
                std::abort();
            _engine->RunFrame();
        }
        if constexpr (std::is_void_v<T>)
            task.Result();
        else
            return task.Result();
    }

private:
    World()
    {
        Platform::MainThread::Bind();
        std::string pattern = (std::filesystem::temp_directory_path() / "drapo-catalogue-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        _folder = pattern;
        ::setenv("DRAPO_DATA_DIR", _folder.c_str(), 1);
        Platform::Engine::Application::Reset();
        Platform::Engine::PlayerPrefs::Open(_folder);
        _engine = std::make_unique<Platform::Engine::Engine>();
        DevServer::ServerOptions options;
        options.Logger = Silent();
        options.CatalogueClothes = ClothesCount;
        _server = std::make_unique<DevServer::Server>(options);
        _server->Start();
        _original = _server->Catalogue();
        _client = std::make_shared<Drapo::Client::HubrixClient>(
            Support::Fakes::FakeSharedServiceLocator::ForHubClients());
        Await(_client->Connect(_server->BaseUrl()));
        _storage = std::make_shared<Framework::Storage::PlayerPrefsStorage>(Silent());
        static const std::filesystem::path folder = _folder;
        std::atexit([] { std::filesystem::remove_all(folder); });
    }

    std::filesystem::path _folder;
    std::unique_ptr<Platform::Engine::Engine> _engine;
    std::unique_ptr<DevServer::Server> _server;
    std::shared_ptr<const DevServer::CatalogueFixtures> _original;
    std::shared_ptr<Drapo::Client::HubrixClient> _client;
    std::shared_ptr<Framework::Storage::IApplicationStorage> _storage;
};

// One device: its eleven stored sets (emptied, with their stored keys, when it is made), the
// player's owned-item services and a catalogue over them and the world's hub client.
struct Device
{
    explicit Device(bool saving)
    {
        World& world = World::Get();
        storage = std::make_shared<CountingStorage>(world.Storage());
        savingConfigs->UpdateModel({saving, saving, saving, saving, saving, saving, saving, saving, saving, saving, saving});
        auto logger = Silent();
        auto time = Support::Fakes::FakeTimeSync::At(
            Platform::DateTime(2024, 3, 1, 12, 0, 0, Platform::DateTimeKind::Utc));
        time->calls.Stop();
        // The sets are made with saving on so that emptying them deletes their stored keys.
        Cache::CacheSavingModel on{true, true, true, true, true, true, true, true, true, true, true};
        auto clearing = std::make_shared<Cache::CacheSavingConfigs>();
        clearing->UpdateModel(on);
        Clear<Cache::CategoriesData>(clearing, time);
        Clear<Cache::ClothesData>(clearing, time);
        Clear<Cache::CollectionsData>(clearing, time);
        Clear<Cache::ColorsData>(clearing, time);
        Clear<Cache::HairGroupsData>(clearing, time);
        Clear<Cache::LevelsData>(clearing, time);
        Clear<Cache::MakeupsData>(clearing, time);
        Clear<Cache::SkinTonesData>(clearing, time);
        Clear<Cache::StickersData>(clearing, time);
        Clear<Cache::StylesData>(clearing, time);
        Clear<Cache::TattooCollectionsData>(clearing, time);
        storage->written = 0;

        clothesData = std::make_shared<Cache::ClothesData>(savingConfigs, storage, time, logger);
        profile->Construct(storage, std::make_shared<NoCrashReports>());
        environment = std::make_shared<UserServices::ChallengeEnvironmentService>(selected);
        clothes = std::make_shared<Drapo::DressUpServices::UserClothesService>(selected, Support::Fakes::FakeTutorialService::Finished());
        auto skinTones = std::make_shared<DressUpServices::SkinToneContainer>();
        for (SkinTone tone : {SkinTone::Fair, SkinTone::Medium, SkinTone::Tan, SkinTone::Olive, SkinTone::Dark,
                              SkinTone::Espresso, SkinTone::Vitiligo, SkinTone::Porcelain, SkinTone::Ebony})
            skinTones->SkinDictionary[tone] = std::make_shared<const Platform::Engine::Sprite>(
                Platform::Engine::Sprite::Create(std::make_shared<Platform::Engine::Texture2D>(1, 1),
                                                 Platform::Engine::Rect(0, 0, 1, 1), Platform::Engine::Vector2(0.5f, 0.5f)));
        cache = std::make_shared<Cache::CacheService>(
            clothes, std::make_shared<UserServices::UserTattoosService>(selected),
            std::make_shared<UserServices::UserHairService>(selected, profile),
            std::make_shared<UserServices::UserMakeUpService>(), std::make_shared<UserServices::UserStickersService>(),
            std::make_shared<Cache::CategoriesData>(savingConfigs, storage, time, logger), clothesData,
            std::make_shared<Cache::CollectionsData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::ColorsData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::HairGroupsData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::LevelsData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::MakeupsData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::SkinTonesData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::StickersData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::StylesData>(savingConfigs, storage, time, logger),
            std::make_shared<Cache::TattooCollectionsData>(savingConfigs, storage, time, logger),
            std::make_shared<DressUpServices::DressUpLocalizationService>(),
            std::make_shared<Drapo::Shared::Services::Implementations::HashValidator>(), world.Client(), logger,
            skinTones);
        cache->PreInitializeCache();
    }
    ~Device() { cache->Dispose(); }

    template <typename TSet>
    void Clear(const std::shared_ptr<Cache::CacheSavingConfigs>& configs,
               const std::shared_ptr<Support::Fakes::FakeTimeSync>& time)
    {
        TSet set(configs, storage, time, Silent());
        set.ClearData();
    }

    std::shared_ptr<CountingStorage> storage;
    std::shared_ptr<Cache::CacheSavingConfigs> savingConfigs = std::make_shared<Cache::CacheSavingConfigs>();
    std::shared_ptr<Cache::ClothesData> clothesData;
    std::shared_ptr<UserServices::SelectedChallengeService> selected =
        std::make_shared<UserServices::SelectedChallengeService>();
    std::shared_ptr<UserServices::ChallengeEnvironmentService> environment;
    std::shared_ptr<UserServices::UserProfile> profile = std::make_shared<UserServices::UserProfile>();
    std::shared_ptr<Drapo::DressUpServices::UserClothesService> clothes;
    std::shared_ptr<Cache::CacheService> cache;
};

// The merged clothes set checked against the server's checksum, as the start does it.
void BM_VerifyMergedClothes(benchmark::State& state)
{
    World& world = World::Get();
    Device device(true);
    world.Await(device.cache->Initialize(ReplyOf(world.Original()), false));
    const auto merged = device.clothesData->Cache();
    const std::string hash = world.Original().Clothes.Hash.Get();
    const Drapo::Shared::Services::Implementations::HashValidator validator;
    for (auto _ : state)
    {
        const bool valid = validator.IsCacheValid(Cache::CatalogueValues<int, ShortClothesModel>(merged), hash);
        if (!valid)
            std::abort();
        benchmark::DoNotOptimize(valid);
    }
    state.counters["items"] = static_cast<double>(merged->size());
}
BENCHMARK(BM_VerifyMergedClothes)->Unit(benchmark::kMillisecond);

// The floor: the same records, held in a plain vector, written and hashed.
void BM_HashPlainClothesVector(benchmark::State& state)
{
    const std::vector<ShortClothesModel>& records = World::Get().Original().Clothes.Clothes.Get();
    const Drapo::Shared::Services::Implementations::HashValidator validator;
    for (auto _ : state)
        benchmark::DoNotOptimize(validator.CalculateHash(records));
    state.counters["items"] = static_cast<double>(records.size());
}
BENCHMARK(BM_HashPlainClothesVector)->Unit(benchmark::kMillisecond);

// A whole start of a device without stored sets, all seven checked sets matching: 0 = the merge
// alone (saving off, no check), 1 = merge and storage write (no check), 2 = the whole start.
void BM_InitializeAllMatching(benchmark::State& state)
{
    World& world = World::Get();
    const bool saving = state.range(0) >= 1;
    const bool validate = state.range(0) == 2;
    const auto reply = ReplyOf(world.Original());
    size_t written = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto device = std::make_unique<Device>(saving);
        state.ResumeTiming();
        world.Await(device->cache->Initialize(reply, validate));
        state.PauseTiming();
        written = device->storage->written;
        device.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_written"] = static_cast<double>(written);
}
BENCHMARK(BM_InitializeAllMatching)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(10);

// The clothes download alone: the request over loopback, the decompression and the read.
void BM_DownloadClothes(benchmark::State& state)
{
    World& world = World::Get();
    size_t items = 0;
    for (auto _ : state)
    {
        auto reply = world.Await(world.Client()->GetCompressedAllClothes());
        items = reply.Value()->Clothes.Get().size();
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DownloadClothes)->Unit(benchmark::kMillisecond)->Iterations(10);

// The clothes mismatch path: the server removed 7 clothes and renamed 2 after the reply was made,
// so the check fails, the clothes are downloaded, the set emptied and filled again, and checked.
void BM_InitializeClothesMismatch(benchmark::State& state)
{
    World& world = World::Get();
    if (world.Server().Catalogue()->Clothes.Clothes.size() == world.Original().Clothes.Clothes.size())
        world.Server().ChangeCatalogue({DevServer::CatalogueSet::Clothes, 7, 2});
    const auto reply = ReplyOf(world.Original());
    reply->AllClothesHash = world.Server().Catalogue()->Clothes.Hash.ToOptional();
    const int before = world.Server().Operations().Switches("GetCompressedAllClothes").Calls();
    for (auto _ : state)
    {
        state.PauseTiming();
        auto device = std::make_unique<Device>(true);
        state.ResumeTiming();
        world.Await(device->cache->Initialize(reply, true));
        state.PauseTiming();
        if (device->cache->Clothes()->size() != world.Server().Catalogue()->Clothes.Clothes.size())
            std::abort();
        device.reset();
        state.ResumeTiming();
    }
    state.counters["downloads"] =
        static_cast<double>(world.Server().Operations().Switches("GetCompressedAllClothes").Calls() - before) /
        static_cast<double>(state.iterations());
}
BENCHMARK(BM_InitializeClothesMismatch)->Unit(benchmark::kMillisecond)->Iterations(10);

// A list of about 2 000 clothes: the walk of the 20 000 clothes through the filter, then the
// order (a tenth of them owned).
void BM_ItemsFetchCategory(benchmark::State& state)
{
    World& world = World::Get();
    Device device(false);
    auto reply = ReplyOf(world.Original());
    std::map<int, int> perSubCategory;
    for (const ShortClothesModel& item : world.Original().Clothes.Clothes.Get())
        ++perSubCategory[item.SubCategoryId];
    for (size_t i = 0; i < world.Original().Clothes.Clothes->size(); i += 10)
        reply->OwnedClothesIds.Edit().push_back(
            {world.Original().Clothes.Clothes.Get()[i].Id, false, Platform::DateTimeOffset(2024, 1, 1, 0, 0, 0, Platform::TimeSpan())});
    world.Await(device.cache->Initialize(reply, false));

    // Sub-categories gathered until they hold about 2 000 clothes (a category of the generated
    // catalogue holds fewer).
    ClothesFilterModel filter;
    int matched = 0;
    for (const auto& [subCategory, count] : perSubCategory)
    {
        if (matched >= 2000)
            break;
        filter.SubCategories->push_back(subCategory);
        matched += count;
    }

    Drapo::DressUpServices::Items items(device.clothes, device.environment, device.cache);
    size_t listed = 0;
    auto subscription = items.FilteredItems().Subscribe(
        [&](const DressUpServices::ItemList<ShortClothesModel>& list)
        {
            if (list)
                listed = list->size();
        });
    for (auto _ : state)
        items.Fetch(filter);
    state.counters["items"] = static_cast<double>(listed);
    state.counters["owned"] = items.OwnedCount();
}
BENCHMARK(BM_ItemsFetchCategory)->Unit(benchmark::kMillisecond);

} // namespace
