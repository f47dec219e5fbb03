// The boot step "Fetching remote config" against the local server: the whole step with a fetch
// from the server (the server's last hard update, the document over HTTP, activation and the parse
// of every key), the parse of every key from the fallback file after a failed start-up, and the
// 9-s time-out path on virtual time (the fetch held by the server, the fallback parsed before the
// step ends). Each iteration is one boot's step on a fresh service; times in ms.

#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Framework/Firebase/MobileFirebaseRemoteConfig.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/VirtualClock.h"
#include "Platform/Text/Json.h"
#include "RemoteConfigDocument.h"
#include "Server.h"
#include "Services/API/ApiSettings.h"
#include "Services/RemoteConfig/FetchConfigSettingsService.h"
#include "Services/RemoteConfig/RemoteConfigFirebaseService.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace
{

using namespace Drapo::ApplicationLayer;
using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigFirebaseService;
using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable;
using Framework::Storage::LocalStorageKeys;
namespace Responses = Drapo::Shared::Models::Users::Responses;

// The value of a key without its consumer here: a small object like the consumers' models.
struct AnyModel
{
    std::optional<std::string> Name;
    std::optional<int32_t> Version;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Name", &AnyModel::Name), Field("Version", &AnyModel::Version)};
    }
};

template <typename T> class Consumer final : public Drapo::Api::RemoteConfig::IRemoteConfig<T>
{
public:
    explicit Consumer(std::string key, int* parsed) : _key(std::move(key)), _parsed(parsed) {}
    std::string RemoteConfigKey() const override { return _key; }
    void UpdateModel(const T&) override { ++*_parsed; }

private:
    std::string _key;
    int* _parsed;
};

class Initializer final : public Drapo::Api::Firebase::IFirebaseServicesInitializer
{
public:
    bool failed = false;
    bool InitializationFailed() const override { return failed; }
    Platform::Task<> AddInstaller(std::shared_ptr<Drapo::Api::Firebase::IFirebaseService>) override
    {
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> Initialize() override { return Platform::Task<>::CompletedTask(); }
};

class ApiProvider final : public API::ApiProvider::IApiProviderService
{
public:
    API::ApiProvider::IApiSettings& GetSettings() override { return _settings; }
    void UpdateModel(const API::ApiProvider::IApiSettings*) override {}

private:
    API::ApiProvider::ApiSettings _settings;
};

// The server's last hard update over its REST route.
class ServerInitialization final : public Drapo::Shared::IServerInitialization
{
public:
    explicit ServerInitialization(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}

    Platform::Task<Responses::LastHardUpdateDateTimeResponse> GetLastHardUpdateDateTime() override
    {
        return Get(_baseUrl + "api/Initialization/LastHardUpdateDateTime");
    }

#define UNUSED(Type, Name, ...)                                                                                        \
    Platform::Task<Type> Name(__VA_ARGS__) override { throw std::logic_error(#Name " is not used here"); }
    UNUSED(Drapo::Shared::Models::Compressed<Responses::InitializationResponse>, InitializeClient,
           std::optional<Drapo::Shared::Models::Users::Requests::InitializationRequest>)
    UNUSED(Drapo::Shared::Models::Compressed<Responses::TutorialInitializationResponse>, InitializeTutorial,
           std::optional<Drapo::Shared::Models::Users::Requests::TutorialInitializationRequest>)
    UNUSED(Responses::UpdateLanguageResponse, UpdateLanguage,
           std::optional<Drapo::Shared::Models::Users::Requests::UpdateUserLanguageRequest>)
    UNUSED(Drapo::Shared::Models::Looks::LooksMetadata, GetLooksMetadata)
    UNUSED(Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse, GetAllClothes)
    UNUSED(Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>,
           GetCompressedAllClothes)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel>,
           GetClothesCategories)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse>,
           GetSkinTones)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::CollectionModel>,
           GetCollections)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::ColorModel>, GetColors)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::StyleModel>, GetStyles)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>,
           GetMakeups)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel>,
           GetHairGroups)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>,
           GetStickers)
    UNUSED(Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Rewards::Responses::LevelModel>, GetLevels)
#undef UNUSED

private:
    static Platform::Task<Responses::LastHardUpdateDateTimeResponse> Get(std::string url)
    {
        Platform::Net::HttpClient client;
        Platform::Net::HttpRequest request;
        request.Url = std::move(url);
        const auto response = co_await client.SendAsync(std::move(request));
        if (!response.IsSuccessStatusCode())
            throw std::runtime_error("GetLastHardUpdateDateTime failed");
        Responses::LastHardUpdateDateTimeResponse reply;
        if (!response.Body.empty() && response.Body.front() == '"')
            reply.LastHardUpdateDateTime = Platform::Text::Json::Deserialize<Platform::DateTimeOffset>(response.Body);
        else
            reply = Platform::Text::Json::Deserialize<Responses::LastHardUpdateDateTimeResponse>(response.Body);
        co_return reply;
    }

    std::string _baseUrl;
};

// A log that keeps nothing: the step's lines are not what is measured.
class SilentHandler final : public Platform::ILogHandler
{
public:
    void LogFormat(Platform::LogType, const Platform::ILogContext*, std::string_view,
                   std::span<const std::string>) override
    {
    }
    void LogException(const std::exception_ptr&, const Platform::ILogContext*) override {}
};

// One local server, frame driver and data folder for the run. Never destroyed: the server's
// thread runs until the process ends.
class World
{
public:
    static World& Get()
    {
        static World* world = new World;
        return *world;
    }

    DevServer::Server& Server() { return *_server; }

    // A new boot's service, registered and installed (unless the start-up failed).
    std::shared_ptr<RemoteConfigFirebaseService> MakeService(bool startUpFailed)
    {
        _initializer->failed = startUpFailed;
        _parsed = 0;
        auto service = std::make_shared<RemoteConfigFirebaseService>(
            std::make_shared<Framework::Firebase::MobileFirebaseRemoteConfig>(), _initializer, _logger, _storage,
            std::make_shared<ServerInitialization>(_server->BaseUrl()),
            std::make_shared<RemoveConfig::FetchConfigSettingsService>(), std::make_shared<ApiProvider>(),
            std::make_shared<Consumer<Loading::ForceUpdateRemoteConfig>>("forceUpdate", &_parsed),
            std::make_shared<Consumer<TextureCache::CacheConfig>>("texture_cache", &_parsed),
            std::make_shared<Consumer<Framework::Localization::LocalizationConfigModel>>("localization_version",
                                                                                         &_parsed),
            std::make_shared<Consumer<Drapo::Api::FeatureFlag::FeaturesFlagsModel>>("featureFlags", &_parsed),
            std::make_shared<Consumer<AccountProgress::AccountProgressRemoteConfig>>("AccountProgress", &_parsed),
            std::make_shared<Consumer<Tutorial::TutorialConfig>>("tutorial", &_parsed));
        for (const char* key : RemoteConfigParseTable::Keys)
            if (!service->ParseTable().IsAttached(key))
                service->Attach(std::static_pointer_cast<Drapo::Api::RemoteConfig::IRemoteConfig<AnyModel>>(
                    std::make_shared<Consumer<AnyModel>>(key, &_parsed)));
        service->Construct();
        if (!startUpFailed)
            service->Install().Result();
        // A first start: no stored lifetime, so the fetch goes to the server.
        _storage->Delete(LocalStorageKeys::Ints::CacheExpirationHoursKey);
        return service;
    }

    // Every row but the fetch settings' own consumer (not counted) was parsed.
    bool AllParsed() const { return _parsed == static_cast<int>(RemoteConfigParseTable::Keys.size()) - 1; }

    // Frames of `ms` until `done`, with no pause: the loopback I/O runs on its own thread.
    void RunUntil(const std::function<bool()>& done, int ms = 16)
    {
        for (int frame = 0; !done(); ++frame)
        {
            if (frame > 2'000'000)
                throw std::runtime_error("the step did not end");
            _driver->Step(ms);
        }
    }
    void Step(Platform::TimeSpan delta) { _driver->Step(delta); }

private:
    World()
    {
        char data[] = "/tmp/drapo-bench-remote-config-XXXXXX";
        if (!mkdtemp(data))
            throw std::runtime_error("no temporary folder");
        const std::filesystem::path folder(data);
        std::filesystem::create_directories(folder / "assets" / "Configs");
        ::setenv("DRAPO_DATA_DIR", (folder / "data").c_str(), 1);
        ::setenv("DRAPO_ASSETS_DIR", (folder / "assets").c_str(), 1);
        std::filesystem::copy_file(DRAPO_FALLBACK_CONFIG, folder / "assets" / "Configs" / "Android.FallbackConfig.json");

        Platform::DefaultLogger().SetHandler(std::make_shared<SilentHandler>());
        _logger = Platform::DefaultLoggerShared();
        _clock = std::make_shared<Platform::VirtualClock>();
        _driver = std::make_unique<Platform::FrameDriver>(_clock);
        DevServer::ServerOptions options;
        options.Logger = _logger;
        _server = std::make_unique<DevServer::Server>(options);
        _server->Start();
        Platform::Sdk::Firebase::AppOptions firebase;
        firebase.RemoteConfigUrl = _server->BaseUrl() + "remote-config";
        Platform::Sdk::Firebase::FirebaseApp::SetOptions(firebase);
        std::filesystem::create_directories(folder / "data");
        Platform::Engine::PlayerPrefs::Open(folder / "data");
        _storage = std::make_shared<Framework::Storage::PlayerPrefsStorage>(_logger);
    }

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Platform::VirtualClock> _clock;
    std::unique_ptr<Platform::FrameDriver> _driver;
    std::unique_ptr<DevServer::Server> _server;
    std::shared_ptr<Framework::Storage::PlayerPrefsStorage> _storage;
    std::shared_ptr<Initializer> _initializer = std::make_shared<Initializer>();
    int _parsed = 0;
};

// The whole step with a fetch from the server and the parse of every key.
void BM_FetchStepFromTheServer(benchmark::State& state)
{
    auto& world = World::Get();
    for (auto _ : state)
    {
        auto service = world.MakeService(false);
        auto fetch = service->Fetch();
        world.RunUntil([&] { return fetch.IsCompleted(); });
        if (!world.AllParsed())
            state.SkipWithError("the fetched values were not all parsed");
    }
}
BENCHMARK(BM_FetchStepFromTheServer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The step after a failed start-up: the fallback file loaded and every key parsed from it.
void BM_FallbackParseAfterAFailedStartUp(benchmark::State& state)
{
    auto& world = World::Get();
    for (auto _ : state)
    {
        auto service = world.MakeService(true);
        auto fetch = service->Fetch();
        world.RunUntil([&] { return fetch.IsCompleted() && world.AllParsed(); });
    }
}
BENCHMARK(BM_FallbackParseAfterAFailedStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fetch held by the server past the 9 s (virtual time, one frame): the fallback parsed before
// the step ends. The held fetch is released after each iteration, outside the measure.
void BM_TimeoutPathOnVirtualTime(benchmark::State& state)
{
    auto& world = World::Get();
    for (auto _ : state)
    {
        world.Server().RemoteConfig().HoldNextFetch();
        const int before = world.Server().RemoteConfig().FetchCount();
        auto service = world.MakeService(false);
        auto fetch = service->Fetch();
        world.RunUntil([&] { return world.Server().RemoteConfig().FetchCount() > before; }, 1);
        world.Step(RemoteConfigFirebaseService::FetchTimeout);
        world.RunUntil([&] { return fetch.IsCompleted(); });
        if (!world.AllParsed())
            state.SkipWithError("the fallback was not parsed");
        state.PauseTiming();
        world.Server().RemoteConfig().ReleaseHeldFetches();
        world.RunUntil([&] { return world.Server().RemoteConfig().FetchCount() > before; }, 1);
        for (int i = 0; i < 50; ++i)
            world.Step(Platform::TimeSpan::FromMilliseconds(1));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TimeoutPathOnVirtualTime)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
