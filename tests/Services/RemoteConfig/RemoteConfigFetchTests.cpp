// The remote configuration's boot step against the local server: the remote configuration stand-in
// fetches the server's document over HTTP, the last hard update comes from the server's REST route,
// the fallback file is read from a streaming-assets folder of the test. Every consumer of the parse
// table records what it received ("key:source"), so one list shows the parse order and where each
// value came from.

#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Checkout/ICheckoutIAPService.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/AppsFlyerConversionModel.h"
#include "Framework/Firebase/MobileFirebaseRemoteConfig.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Framework/Storage/PlayerPrefsStorage.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseRemoteConfig.h"
#include "Platform/Text/Json.h"
#include "RemoteConfigDocument.h"
#include "Server.h"
#include "ServerClock.h"
#include "Services/API/ApiSettings.h"
#include "Services/RemoteConfig/FetchConfigSettingsService.h"
#include "Services/RemoteConfig/RemoteConfigFirebaseService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"
#include "Support/TempFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Drapo::ApplicationLayer;
using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigFirebaseService;
using Drapo::ApplicationLayer::RemoveConfig::RemoteConfigParseTable;
using Framework::Storage::LocalStorageKeys;

namespace
{

namespace Json = Platform::Text::Json;

using Order = std::vector<std::string>;

// A model for the keys whose consumers live elsewhere: only where the value came from.
struct SourceModel
{
    // Optional, so that a value without the member can be told apart; the consumers then record
    // "?".
    std::optional<std::string> Source;

    // The name here must match the member that Document writes, or the rows would lose their
    // source.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Source", &SourceModel::Source)};
    }
};

// Stands in for a real consumer of one key. The function given at construction turns the model
// into a short text naming its source, and the list is shared with the other consumers, so the
// rows of different keys end up in one order.
template <typename T> class RecordingConsumer final : public Drapo::Api::RemoteConfig::IRemoteConfig<T>
{
public:
    RecordingConsumer(std::string key, std::shared_ptr<Order> order, std::function<std::string(const T&)> source)
        : _key(std::move(key)), _order(std::move(order)), _source(std::move(source))
    {
    }
    std::string RemoteConfigKey() const override { return _key; }
    // A row is written when a model is delivered, so a key that could not be read leaves no row.
    // The tests on unreadable keys rely on that.
    void UpdateModel(const T& model) override { _order->push_back(_key + ":" + _source(model)); }

private:
    std::string _key;
    std::shared_ptr<Order> _order;
    std::function<std::string(const T&)> _source;
};

// The fetch settings' consumer as the service binds it, recording its turn.
class RecordingFetchSettings final : public Drapo::Api::RemoteConfig::IFetchConfigSettingsService
{
public:
    explicit RecordingFetchSettings(std::shared_ptr<Order> order) : _order(std::move(order)) {}
    int32_t GetCacheExpirationTime() const override { return _inner.GetCacheExpirationTime(); }
    std::string RemoteConfigKey() const override { return _inner.RemoteConfigKey(); }
    void UpdateModel(const Drapo::Api::RemoteConfig::FetchConfigSettingsModel& model) override
    {
        // Records the hours instead of a source name, since the two documents differ there: 24
        // from the server and 12 from the fallback. The model is then passed on, so that
        // GetCacheExpirationTime answers from the real service.
        _order->push_back(RemoteConfigKey() + ":" + std::to_string(model.CacheExpirationTime));
        _inner.UpdateModel(model);
    }

private:
    std::shared_ptr<Order> _order;
    RemoveConfig::FetchConfigSettingsService _inner;
};

// The start-up of the outside services, reduced to what the remote configuration reads.
class FakeInitializer final : public Drapo::Api::Firebase::IFirebaseServicesInitializer
{
public:
    // Read at the moment of the call, so a test can set it after the service has been made.
    bool failed = false;
    // Weak: the service holds the start-up.
    std::vector<std::weak_ptr<Drapo::Api::Firebase::IFirebaseService>> registered;

    bool InitializationFailed() const override { return failed; }
    Platform::Task<> AddInstaller(std::shared_ptr<Drapo::Api::Firebase::IFirebaseService> service) override
    {
        registered.push_back(std::move(service));
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> Initialize() override { return Platform::Task<>::CompletedTask(); }
};

// What the API provider was handed: "null" or the route.
class FakeApiProvider final : public API::ApiProvider::IApiProviderService
{
public:
    // One entry per call, which lets a test check that the provider was updated exactly once as
    // well as with what.
    std::vector<std::string> updates;
    API::ApiProvider::IApiSettings& GetSettings() override { return _settings; }
    void UpdateModel(const API::ApiProvider::IApiSettings* settings) override
    {
        // A null pointer and settings without a route stay distinct: the first gives "null", the
        // second an empty text.
        updates.push_back(settings ? settings->Route().value_or("") : "null");
    }

private:
    API::ApiProvider::ApiSettings _settings;
};

// The server's last hard update over its REST route; every other call is not used here.
class RestServerInitialization final : public Drapo::Shared::IServerInitialization
{
public:
    // The route is appended to the address as it is, so the address must end with a slash.
    explicit RestServerInitialization(std::string baseUrl) : _baseUrl(std::move(baseUrl)) {}

    Platform::Task<Drapo::Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>
    GetLastHardUpdateDateTime() override
    {
        return Get(_baseUrl + "api/Initialization/LastHardUpdateDateTime");
    }

// Writes an override that throws as soon as it is called, not through the task it would return.
// The parameter list is variadic so that it may be empty. A return type with a comma outside
// parentheses would be split into two macro arguments and needs an alias first.
#define UNUSED(Type, Name, ...)                                                                                        \
    Platform::Task<Type> Name(__VA_ARGS__) override { throw Platform::Exception(#Name " is not used here"); }
    UNUSED(Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Users::Responses::InitializationResponse>,
           InitializeClient, std::optional<Drapo::Shared::Models::Users::Requests::InitializationRequest>)
    UNUSED(Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Users::Responses::TutorialInitializationResponse>,
           InitializeTutorial, std::optional<Drapo::Shared::Models::Users::Requests::TutorialInitializationRequest>)
    UNUSED(Drapo::Shared::Models::Users::Responses::UpdateLanguageResponse, UpdateLanguage,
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
    // A coroutine that takes the address by value: its frame then owns the text, which stays valid
    // after the caller's temporary is gone and does not depend on this object.
    static Platform::Task<Drapo::Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse> Get(std::string url)
    {
        Platform::Net::HttpClient client;
        Platform::Net::HttpRequest request;
        request.Url = std::move(url);
        const auto response = co_await client.SendAsync(std::move(request));
        // The exception is stored in the task and appears where it is awaited. This is how a 500
        // from this route reaches the service as a failed fetch.
        if (!response.IsSuccessStatusCode())
            throw Platform::Exception("GetLastHardUpdateDateTime failed with " + std::to_string(response.StatusCode));
        Drapo::Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse reply;
        // The reply may be a bare JSON string holding the date or an object with the member; a
        // leading quote decides which. The empty check has to come first, because front() on an
        // empty string is undefined.
        if (!response.Body.empty() && response.Body.front() == '"')
            reply.LastHardUpdateDateTime = Json::Deserialize<Platform::DateTimeOffset>(response.Body);
        else
            reply = Json::Deserialize<Drapo::Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>(
                response.Body);
        co_return reply;
    }

    std::string _baseUrl;
};

// The device's UTC clock, moved by the test.
class TestWallClock final : public Platform::Engine::IWallClock
{
public:
    // Time stands still until a test moves it, so stored dates can be compared for equality.
    Platform::DateTime now = Platform::DateTime(2026, 3, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
    Platform::DateTime UtcNow() const override { return now; }
    // Local time equals UTC here, which keeps the time zone of the machine out of the results.
    Platform::DateTime Now() const override { return now; }
};

// Every key of the table with {"Source": source}, except the typed ones, which get their own
// values; "apiLink" as given.
std::string Document(const std::string& source, int cacheDays, std::optional<int> cacheHours,
                     const std::string& apiLink = "null")
{
    // "apiLink" is written apart from the loop, as raw JSON, so a caller can pass null or an
    // object. Standing first, it also lets each key of the loop begin with a comma.
    std::string text = "{\"apiLink\":" + apiLink;
    for (const char* key : RemoteConfigParseTable::Keys)
    {
        const std::string name = key;
        // The source goes into the JSON without escaping, so it must be plain text such as
        // "server" or "fallback".
        std::string value = R"({"Source":")" + source + "\"}";
        // The typed keys need values their models can read, yet the source must still show. The
        // cache days and hours do it by number and EnableFlashSale by being true for "server"
        // alone. Without hours the fetch settings become an empty object, which is how a test
        // leaves the lifetime out.
        if (name == "texture_cache")
            value = R"({"CacheDaysToClean":)" + std::to_string(cacheDays) + "}";
        else if (name == "fetchConfigSettings")
            value = cacheHours ? R"({"CacheExpirationTime":)" + std::to_string(*cacheHours) + "}" : "{}";
        else if (name == "AccountProgress")
            value = R"({"WhenConnectNewGameToSocialProgress":")" + source + "\"}";
        else if (name == "featureFlags")
            value = source == "server" ? R"({"EnableFlashSale":true})" : R"({"EnableFlashSale":false})";
        else if (name == "forceUpdate")
            value = R"({"Header":")" + source + "\"}";
        else if (name == "localization_version")
            value = R"({"DataUrl":")" + source + "\"}";
        else if (name == "tutorial")
            value = "{}";
        text += ",\"" + name + "\":" + value;
    }
    return text + "}";
}

// Public: the cases' tables arrange the fixture.
class RemoteConfigFetchTest : public testing::Test
{
public:
    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The folders come before the environment entries that read their paths, and the
    // clock before the entry that puts it in place.
    Support::FrameLoop loop;
    Support::TempFolder data;
    Support::TempFolder assets;
    Support::ScopedEnvironment dataEnvironment{"DRAPO_DATA_DIR", data.Path().string()};
    Support::ScopedEnvironment assetsEnvironment{"DRAPO_ASSETS_DIR", assets.Path().string()};
    Support::InProcessDevServer server;
    // Optional so that a test with several cases can start a new capture with emplace; otherwise a
    // line logged in one case would satisfy a check in the next.
    std::optional<Support::LogCapture> log{std::in_place};
    std::shared_ptr<TestWallClock> clock = std::make_shared<TestWallClock>();
    Support::ScopedWallClock deviceClock{clock};

    // Shared by the consumers of each service the fixture makes. A test that runs several services
    // has to clear it before it compares rows.
    std::shared_ptr<Order> order = std::make_shared<Order>();
    std::shared_ptr<FakeInitializer> initializer = std::make_shared<FakeInitializer>();
    std::shared_ptr<FakeApiProvider> apiProvider = std::make_shared<FakeApiProvider>();
    // Created in the constructor body, because the preferences have to be opened on the test's
    // folder first.
    std::shared_ptr<Framework::Storage::PlayerPrefsStorage> storage;

    RemoteConfigFetchTest()
    {
        // This state is static and outlives a single test, so it is cleared before the new options
        // point it at this test's server.
        Platform::Sdk::Firebase::FirebaseRemoteConfig::Reset();
        Platform::Sdk::Firebase::AppOptions options;
        options.RemoteConfigUrl = server.BaseUrl() + "remote-config";
        Platform::Sdk::Firebase::FirebaseApp::SetOptions(options);
        Platform::Engine::PlayerPrefs::Open(data.Path());
        storage = std::make_shared<Framework::Storage::PlayerPrefsStorage>(Platform::DefaultLoggerShared());
        // The two sources differ in their numbers too, so "texture_cache:7" can have come from the
        // server alone and "texture_cache:30" from the fallback file.
        SetServerDocument(Document("server", 7, 24));
        WriteFallback(Document("fallback", 30, 12));
    }

    ~RemoteConfigFetchTest() override
    {
        // Done while the server member still exists, since members are destroyed after this body.
        // A fetch that a test left held is let go before the client state it belongs to is reset.
        server.Server().RemoteConfig().ReleaseHeldFetches();
        Platform::Sdk::Firebase::FirebaseRemoteConfig::Reset();
        Platform::Sdk::Firebase::FirebaseApp::Reset();
        Platform::Engine::PlayerPrefs::Close();
    }

    void SetServerDocument(const std::string& json)
    {
        const auto document = Platform::Text::JsonValue::Parse(json);
        // Sets the keys one by one and removes none, so a key missing from the document keeps the
        // value it had on the server.
        for (const auto& [key, value] : document.AsObject())
            server.Server().RemoteConfig().Set(key, value.ToJson());
    }

    void WriteFallback(const std::string& text)
    {
        // Succeeds when the folder is already there, so a test can call this again to replace the
        // file.
        std::filesystem::create_directories(assets.Path() / "Configs");
        // The stream is a temporary: it is closed at the end of the statement, so the file is
        // complete before a service can read it. Truncating drops the earlier text, which may have
        // been longer.
        std::ofstream(assets.Path() / "Configs" / "Android.FallbackConfig.json", std::ios::trunc) << text;
    }

    // A service as the container makes it (registered with the start-up), installed.
    std::shared_ptr<RemoteConfigFirebaseService> MakeService(bool install = true)
    {
        using CacheConfig = TextureCache::CacheConfig;
        using AccountConfig = AccountProgress::AccountProgressRemoteConfig;
        // The service, its remote configuration and its storage are the real classes, so the tests
        // cover the path from HTTP to the consumers. Replaced are the start-up, the API provider,
        // the REST client and the consumers, which record what reaches them.
        auto service = std::make_shared<RemoteConfigFirebaseService>(
            std::make_shared<Framework::Firebase::MobileFirebaseRemoteConfig>(), initializer, Platform::DefaultLoggerShared(),
            storage, std::make_shared<RestServerInitialization>(server.BaseUrl()),
            std::make_shared<RecordingFetchSettings>(order), apiProvider,
            std::make_shared<RecordingConsumer<Loading::ForceUpdateRemoteConfig>>(
                "forceUpdate", order, [](const Loading::ForceUpdateRemoteConfig& m) { return m.Header; }),
            std::make_shared<RecordingConsumer<CacheConfig>>(
                "texture_cache", order, [](const CacheConfig& m) { return std::to_string(m.CacheDaysToClean); }),
            std::make_shared<RecordingConsumer<Framework::Localization::LocalizationConfigModel>>(
                "localization_version", order,
                [](const Framework::Localization::LocalizationConfigModel& m) { return m.DataUrl.value_or("?"); }),
            std::make_shared<RecordingConsumer<Drapo::Api::FeatureFlag::FeaturesFlagsModel>>(
                "featureFlags", order, [](const Drapo::Api::FeatureFlag::FeaturesFlagsModel& m)
                { return std::string(m.EnableFlashSale ? "server" : "fallback"); }),
            std::make_shared<RecordingConsumer<AccountConfig>>(
                "AccountProgress", order, [](const AccountConfig& m) { return m.WhenConnectNewGameToSocialProgress; }),
            std::make_shared<RecordingConsumer<Tutorial::TutorialConfig>>("tutorial", order,
                                                                          [](const Tutorial::TutorialConfig&)
                                                                          { return std::string("typed"); }));
        // Gives a recording consumer to the rows the constructor left open. The IsAttached check
        // keeps the typed consumers in place. With every row attached, a full parse gives exactly
        // as many entries as the table has keys, which the tests use as the sign that it has
        // ended.
        for (const char* key : RemoteConfigParseTable::Keys)
            if (!service->ParseTable().IsAttached(key))
                service->Attach(std::static_pointer_cast<Drapo::Api::RemoteConfig::IRemoteConfig<SourceModel>>(
                    std::make_shared<RecordingConsumer<SourceModel>>(key, order, [](const SourceModel& m)
                                                                     { return m.Source.value_or("?"); })));
        // Runs after the attaching, so the table is complete before the service starts working.
        service->Construct();
        // Tests that pass false decide for themselves how the start-up ends, which is how they
        // reach the waiting and the failed state.
        if (install)
            Support::Await(loop, service->Install());
        return service;
    }

    // The parse of one source: every row in the table's order with where its value came from.
    static Order FullParse(const std::string& source, int cacheDays, int cacheHours)
    {
        // Walks the table's own keys, so the expectation follows the table's order and not the
        // order in which the consumers were attached. FullParse("server", 7, 24) gives
        // "texture_cache:7", "fetchConfigSettings:24", "tutorial:typed", and "key:server" for the
        // rest.
        Order expected;
        for (const char* key : RemoteConfigParseTable::Keys)
        {
            const std::string name = key;
            if (name == "texture_cache")
                expected.push_back(name + ":" + std::to_string(cacheDays));
            else if (name == "fetchConfigSettings")
                expected.push_back(name + ":" + std::to_string(cacheHours));
            else if (name == "tutorial")
                expected.push_back(name + ":typed");
            else
                expected.push_back(name + ":" + source);
        }
        return expected;
    }

    bool Logged(const std::string& text) const
    {
        // Matches a part of the line, since the timing lines end in a duration that changes from
        // run to run. It sees the current capture alone, so a check that a line is missing covers
        // the time since the last emplace.
        for (const auto& line : log->Lines())
            if (line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Empty when nothing was stored, which the tests use to prove that a failed run left no
    // lifetime behind.
    std::optional<int32_t> StoredHours() { return storage->LoadInt(LocalStorageKeys::Ints::CacheExpirationHoursKey); }
    std::optional<Platform::DateTimeOffset> StoredFetchDate()
    {
        return storage->LoadDateTime(LocalStorageKeys::Dates::FirebaseConfigFetchDate);
    }
    // Counted by the server, so a fetch that the client answers from its cache does not change it.
    int Fetches() { return server.Server().RemoteConfig().FetchCount(); }
    void RunFetch(RemoteConfigFirebaseService& service) { Support::Await(loop, service.Fetch()); }
};

TEST_F(RemoteConfigFetchTest, AFirstStartFetchesParsesEveryRowInOrderAndStoresTheLifetimeAndTheFetchDate)
{
    auto service = MakeService();
    ASSERT_EQ(initializer->registered.size(), 1u);
    // The service was already installed by MakeService, so the fetch can go straight to the
    // server.
    RunFetch(*service);

    EXPECT_EQ(*order, FullParse("server", 7, 24));
    EXPECT_EQ(Fetches(), 1);
    EXPECT_EQ(StoredHours(), 24);
    ASSERT_TRUE(StoredFetchDate().has_value());
    // Equality is possible because the test's clock does not move during the fetch.
    EXPECT_EQ(StoredFetchDate()->UtcDateTime(), clock->now);
    // The document holds a null "apiLink". The provider must still be told once, with no settings,
    // rather than be left out.
    EXPECT_EQ(apiProvider->updates, std::vector<std::string>{"null"});
    for (const char* line : {"Firebase installation time: ⏱ ", "Firebase fetch time: ⏱ ", "Getting config provider time: ⏱ ",
                             "Data parsing time: ⏱ "})
        EXPECT_TRUE(Logged(line)) << line;
    // Neither line may appear in a good run: the first would mean that the default configuration
    // was loaded, the second that a null "apiLink" was treated as an error.
    EXPECT_FALSE(Logged("Load from DefaultConfig"));
    EXPECT_FALSE(Logged("[ParseApiProvider]"));
}

TEST_F(RemoteConfigFetchTest, FetchWaitsForTheInstallAndAFailedStartUpGoesToTheFallback)
{
    auto service = MakeService(false);
    auto fetch = service->Fetch();
    // Gives a fetch that did not wait several frames in which to show itself, either by completing
    // or by reaching the server.
    loop.Frames(5);
    EXPECT_FALSE(fetch.IsCompleted());
    EXPECT_EQ(Fetches(), 0);
    // Install is not called in this test. The failure flag alone has to release the waiting fetch.
    initializer->failed = true;
    Support::Await(loop, fetch);

    EXPECT_TRUE(Logged("Firebase initialization failed, no remote config expected"));
    EXPECT_TRUE(Logged("Remote config fetch failed"));
    EXPECT_TRUE(Logged("Fetching failure time: ⏱ "));
    // The fallback may still be parsing when Fetch returns, so the loop runs on until each row has
    // arrived.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return order->size() == RemoteConfigParseTable::Keys.size(); }));
    EXPECT_EQ(*order, FullParse("fallback", 30, 12));
    EXPECT_EQ(Fetches(), 0);
    // The fallback's 12 hours must not be stored. Stored hours and a fetch date belong to a real
    // fetch, and none took place here.
    EXPECT_FALSE(StoredHours().has_value());
    EXPECT_FALSE(StoredFetchDate().has_value());
}

// The cache lifetime handed to the fetch, seen as whether the server was asked.
TEST_F(RemoteConfigFetchTest, TheLifetimeRules)
{
    const Platform::DateTime firstStart = clock->now;
    // The temporary pointer lives to the end of the whole statement, so the service exists until
    // its fetch has been awaited.
    RunFetch(*MakeService());
    ASSERT_EQ(Fetches(), 1);
    ASSERT_EQ(StoredHours(), 24);

    struct Case
    {
        const char* name;
        Platform::TimeSpan later;
        // Runs after the service is installed and before its fetch; null when the passing of time
        // alone makes the case.
        std::function<void(RemoteConfigFetchTest&, RemoteConfigFirebaseService&)> arrange;
        bool goesToServer;
        bool fetchDateStored;
    };
    // The opening fetch is at 12:00 with 24 stored hours. One hour later the cache still serves,
    // while 25 hours later the server is asked. The hard update is set to 12:30, between the fetch
    // at 12:00 and the new start at 13:00, so it sends a fetch to the server that the hours alone
    // would have kept in the cache.
    const Case cases[] = {
        {"within the stored hours", Platform::TimeSpan::FromHours(1), nullptr, false, false},
        {"past the stored hours", Platform::TimeSpan::FromHours(25), nullptr, true, true},
        {"a hard update after the fetch date", Platform::TimeSpan::FromHours(1),
         [firstStart](RemoteConfigFetchTest& t, RemoteConfigFirebaseService&)
         {
             t.server.Server().Clock().SetLastHardUpdate(
                 Platform::DateTimeOffset(firstStart + Platform::TimeSpan::FromMinutes(30)));
         },
         true, true},
        {"no stored hours", Platform::TimeSpan::FromHours(1),
         [](RemoteConfigFetchTest& t, RemoteConfigFirebaseService&)
         { t.storage->Delete(LocalStorageKeys::Ints::CacheExpirationHoursKey); },
         true, true},
        {"after ResetCacheExpirationTime", Platform::TimeSpan::FromHours(1),
         [](RemoteConfigFetchTest&, RemoteConfigFirebaseService& service) { service.ResetCacheExpirationTime(); }, true,
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a fetch at `firstStart` with 24 stored hours, on a new start.
        clock->now = firstStart;
        // Removes the hard update of an earlier case. Left in place, it would send the later cases
        // to the server for the wrong reason.
        server.Server().Clock().Reset();
        // Put back for each case because one of them deletes it.
        storage->SaveInt(LocalStorageKeys::Ints::CacheExpirationHoursKey, 24);
        // Cases that reach the server move the stored date, so it is set back to the opening
        // fetch; otherwise the next case would measure its time from the wrong moment.
        storage->SaveDateTime(LocalStorageKeys::Dates::FirebaseConfigFetchDate, Platform::DateTimeOffset(firstStart));
        clock->now = firstStart + c.later;
        auto service = MakeService();
        if (c.arrange)
            c.arrange(*this, *service);
        // The server's count grows over the whole test, so the case looks at the difference.
        const int before = Fetches();
        RunFetch(*service);
        EXPECT_EQ(Fetches() - before, c.goesToServer ? 1 : 0);
        // An answer from the cache has to leave the old date alone. Moving it would count the
        // lifetime from a moment when nothing was fetched, and repeated starts could then put off
        // the next real fetch again and again.
        EXPECT_EQ(StoredFetchDate()->UtcDateTime(), c.fetchDateStored ? clock->now : firstStart);
        EXPECT_EQ(StoredHours(), 24);
    }
}

TEST_F(RemoteConfigFetchTest, FetchedSettingsWithoutHoursStoreTwelve)
{
    // Overwrites the 24 hours set by the fixture with an empty settings object.
    SetServerDocument(Document("server", 7, std::nullopt));
    RunFetch(*MakeService());
    // The fallback file also says 12, but a run that falls back as a whole stores no hours, so a
    // stored value shows that the fetch itself was accepted.
    EXPECT_EQ(StoredHours(), 12);
}

// One key that gives no model does not cost the others theirs: it is logged and takes the
// fallback file's value, every other key keeps the fetched one, and the fetch counts as done.
TEST_F(RemoteConfigFetchTest, AnUnreadableKeyIsLoggedAndTakesTheFallbacksValueWhileTheOtherKeysAreRead)
{
    struct Case
    {
        const char* name;
        const char* key;
        // Raw JSON text, set on the server in place of the key's good value.
        const char* value;
    };
    // The first two values have the wrong shape for a model. The third is a proper object whose
    // member has the wrong type, so the failure comes from reading the typed model; the outcome
    // has to be the same.
    const Case cases[] = {
        {"not an object", "bankModel", "[1,2]"},
        {"null", "bankModel", "null"},
        {"a typed model that does not read", "texture_cache", R"({"CacheDaysToClean":"many"})"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        order->clear();
        log.emplace();
        // Clears what the client kept from the previous case, so its values cannot stand in for
        // the ones under test.
        Platform::Sdk::Firebase::FirebaseRemoteConfig::Reset();
        // Without stored hours the fetch goes to the server, whatever the previous case left in
        // storage.
        storage->Delete(LocalStorageKeys::Ints::CacheExpirationHoursKey);
        // Repairs the key that the previous case broke. It must come before the next line, which
        // breaks this case's key.
        SetServerDocument(Document("server", 7, 24));
        server.Server().RemoteConfig().Set(c.key, c.value);
        RunFetch(*MakeService());

        Order expected = FullParse("server", 7, 24);
        const std::string key = c.key;
        // The colon is part of the search, so a key that merely begins with the same letters does
        // not match.
        auto at = std::find_if(expected.begin(), expected.end(),
                               [&](const std::string& row) { return row.starts_with(key + ":"); });
        ASSERT_NE(at, expected.end());
        expected.erase(at);
        // The failed key is read from the fallback after the others, so its row moves to the end.
        // For "texture_cache" the row "texture_cache:7" disappears from its place and
        // "texture_cache:30" is the last one.
        expected.push_back(key == "texture_cache" ? key + ":30" : key + ":fallback");
        EXPECT_EQ(*order, expected);
        EXPECT_TRUE(Logged("[Parse Exception] on " + key));
        EXPECT_FALSE(Logged("Remote config fetch failed"));
        EXPECT_EQ(StoredHours(), 24) << "the fetched values were parsed";
        // Leaves time for a second parse that should not come; if the whole fallback were read as
        // well, the list would grow beyond one row per key.
        Support::PumpFrames(loop, 5);
        EXPECT_EQ(order->size(), RemoteConfigParseTable::Keys.size()) << "no fallback parse follows";
    }
}

// A key the fallback file cannot give either keeps what its consumer had.
TEST_F(RemoteConfigFetchTest, AKeyUnreadableInBothSourcesLeavesItsConsumerAsItWas)
{
    server.Server().RemoteConfig().Set("bankModel", "[1,2]");
    std::string fallback = Document("fallback", 30, 12);
    // Has to equal the text that Document writes, character by character. The assert below stops
    // the test if that format changes, since replacing at a failed position would throw.
    const std::string member = R"("bankModel":{"Source":"fallback"})";
    const auto at = fallback.find(member);
    ASSERT_NE(at, std::string::npos);
    // The new value is a valid JSON string whose content is not JSON. The file as a whole still
    // reads and this one member fails, which is different from a broken file.
    fallback.replace(at, member.size(), R"("bankModel":"not json")");
    WriteFallback(fallback);
    RunFetch(*MakeService());

    Order expected = FullParse("server", 7, 24);
    // The row is taken out and not replaced: when neither source gives a model, UpdateModel is not
    // called for that key.
    expected.erase(std::find(expected.begin(), expected.end(), "bankModel:server"));
    EXPECT_EQ(*order, expected);
    int parseErrors = 0;
    // Matches the end of the line, so errors on other keys are not counted.
    for (const auto& line : log->Lines())
        parseErrors += line.text.ends_with("[Parse Exception] on bankModel") ? 1 : 0;
    EXPECT_EQ(parseErrors, 2) << "once for each source";
    EXPECT_EQ(StoredHours(), 24);
}

TEST_F(RemoteConfigFetchTest, AFetchHeldPastNineSecondsGivesTheFallbackBeforeFetchReturnsAndStillStoresItsDate)
{
    // Set before the service exists, so that its first request is the one held.
    server.Server().RemoteConfig().HoldNextFetch();
    auto service = MakeService();
    // Read before the fetch begins, because the waiting below already uses up part of the time
    // limit.
    const Platform::TimeSpan start = loop.Clock().Now();
    auto fetch = service->Fetch();
    // Makes sure the request has reached the server, so what runs out is the answer and not the
    // sending.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return Fetches() == 1; }));
    // The step that brings the clock to 100 ms before the limit. With a limit of 9 s and 50 ms
    // already spent on the request, it is 9000 - 100 - 50 = 8850 ms.
    const Platform::TimeSpan beforeTimeout = start + RemoteConfigFirebaseService::FetchTimeout -
                                             Platform::TimeSpan::FromMilliseconds(100) - loop.Clock().Now();
    // If reaching the server had used up nearly the whole limit, the step would be zero or
    // negative and the check before the limit would mean nothing.
    ASSERT_GT(beforeTimeout, Platform::TimeSpan());
    loop.Step(beforeTimeout);
    EXPECT_FALSE(fetch.IsCompleted());
    // Carries the clock over the limit; together with the check above it pins the timeout to a
    // narrow span.
    loop.Step(200);
    Support::Await(loop, fetch);

    EXPECT_TRUE(Logged("Load from DefaultConfig"));
    // Checked without running the loop any further. On a timeout the fallback has to be parsed by
    // the time Fetch returns, while after a failed fetch the tests wait for the rows.
    EXPECT_EQ(*order, FullParse("fallback", 30, 12));
    EXPECT_FALSE(StoredHours().has_value());
    EXPECT_FALSE(StoredFetchDate().has_value());

    // The late fetch still records its date, but its values are not activated in this run.
    server.Server().RemoteConfig().ReleaseHeldFetches();
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return StoredFetchDate().has_value(); }));
    EXPECT_EQ(StoredFetchDate()->UtcDateTime(), clock->now);
    EXPECT_EQ(Platform::Sdk::Firebase::FirebaseRemoteConfig::DefaultInstance().GetValue("bankModel").StringValue(), "");
}

TEST_F(RemoteConfigFetchTest, AFailedServerCallGoesToTheFallbackAndAFailedFallbackIsLogged)
{
    struct Case
    {
        const char* name;
        std::function<void(RemoteConfigFetchTest&)> arrange;
        // False when the fallback cannot be read either; the test then waits for a log line
        // instead of rows.
        bool fallbackParses;
    };
    const Case cases[] = {
        {"remote configuration answers 500",
         [](RemoteConfigFetchTest& t) { t.server.Server().RemoteConfig().FailNextFetches(1); }, true},
        {"last hard update answers 500",
         [](RemoteConfigFetchTest& t)
         {
             // Makes the next call of this one route answer 500. The configuration request itself
             // is left alone, so the case shows that a failed date request is enough to give up
             // the fetch.
             t.server.Server()
                 .Operations()
                 .RouteSwitches(DevServer::Operations::IServerInitialization::GetLastHardUpdateDateTime.Info)
                 .AnswerNext(500);
         },
         true},
        {"and the fallback file is broken",
         [](RemoteConfigFetchTest& t)
         {
             // Both sources fail here: the fetch is refused and the file holds no valid JSON, so
             // no member of it can be read.
             t.server.Server().RemoteConfig().FailNextFetches(1);
             t.WriteFallback("{not json");
         },
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        order->clear();
        log.emplace();
        // Runs before the service is made, so the failure is waiting when the first request comes.
        c.arrange(*this);
        auto service = MakeService();
        RunFetch(*service);
        EXPECT_TRUE(Logged("Remote config fetch failed"));
        if (c.fallbackParses)
        {
            ASSERT_TRUE(Support::PumpUntil(loop, [&] { return order->size() == RemoteConfigParseTable::Keys.size(); }));
            EXPECT_EQ(*order, FullParse("fallback", 30, 12));
        }
        else
        {
            // An empty list alone could mean that the fallback has not been tried yet. The logged
            // failure shows that it was tried and has ended.
            ASSERT_TRUE(Support::PumpUntil(loop, [&] { return Logged("Setting default config failure time: ⏱ "); }));
            EXPECT_TRUE(order->empty());
        }
        // Nothing stored also means that the next case starts without a lifetime and so has to ask
        // the server again.
        EXPECT_FALSE(StoredHours().has_value());
    }
}

TEST_F(RemoteConfigFetchTest, ApiLinkAbsentOrNullIsSilentAndMalformedGivesNull)
{
    struct Case
    {
        const char* name;
        // No value means that the key is removed from the server, which differs from a key that
        // holds null.
        std::optional<std::string> value;
        std::string update;
        bool logged;
    };
    // The malformed value is a valid JSON string, so the server can deliver it, but the text
    // inside is an object that breaks off after "Route". The error therefore appears when the
    // service reads the link, not during the fetch.
    const Case cases[] = {
        {"null", "null", "null", false},
        {"absent", std::nullopt, "null", false},
        {"a route", R"({"Route":"https://game.example/","Connection":"Hubrix"})", "https://game.example/", false},
        {"malformed", R"("{\"Route\":")", "null", true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Platform::Sdk::Firebase::FirebaseRemoteConfig::Reset();
        // Forces a request to the server; with stored hours left by the previous case, the new
        // link might not be fetched.
        storage->Delete(LocalStorageKeys::Ints::CacheExpirationHoursKey);
        apiProvider->updates.clear();
        log.emplace();
        // The fixture has already set the key to null, so the absent case has to remove it.
        if (c.value)
            server.Server().RemoteConfig().Set("apiLink", *c.value);
        else
            server.Server().RemoteConfig().Remove("apiLink");
        RunFetch(*MakeService());
        // One update is expected even for the malformed link: the provider is told null instead of
        // being left without a call.
        EXPECT_EQ(apiProvider->updates, std::vector<std::string>{c.update});
        EXPECT_EQ(Logged("[ParseApiProvider] "), c.logged);
        EXPECT_EQ(StoredHours(), 24) << "an apiLink failure does not fail the parse";
    }
}

TEST_F(RemoteConfigFetchTest, AFallbackMemberGivenAsAStringParsesLikeTheObject)
{
    std::string fallback = Document("fallback", 30, 12);
    const std::string object = R"("texture_cache":{"CacheDaysToClean":30})";
    const auto at = fallback.find(object);
    ASSERT_NE(at, std::string::npos);
    // The same object, now as a JSON string with its quotes escaped. It has to be unpacked before
    // it is read, and must still give "texture_cache:30" in its usual place.
    fallback.replace(at, object.size(), R"("texture_cache":"{\"CacheDaysToClean\":30}")");
    WriteFallback(fallback);
    // A failed start-up is the shortest way to the fallback, since no request has to fail first.
    initializer->failed = true;
    RunFetch(*MakeService(false));
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return order->size() == RemoteConfigParseTable::Keys.size(); }));
    EXPECT_EQ(*order, FullParse("fallback", 30, 12));
}

} // namespace

namespace
{

using Drapo::ApplicationLayer::AccountProgress::AccountProgressRemoteConfig;
using Drapo::ApplicationLayer::Checkout::CheckoutIAPModel;
using Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics::AppsFlyerConversionModel;

// The consumers' models read a member that the document leaves null (a list, a text, a nested
// setting, at any depth) as empty, as the server's records do, and keep reading the members after
// it.
TEST(RemoteConfigModelTest, NullMembersOfEveryModelKindReadAsEmpty)
{
    struct Case
    {
        const char* name;
        // Returns nothing, as a fatal assertion needs: it leaves the check by a plain return, and
        // the loop goes on with the next case.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"AccountProgress: a null list, text and nested setting",
         []
         {
             // The nulls stand before a member with a value. Reading 5 at the end proves that they
             // did not stop the reading.
             const auto model = RemoteConfigParseTable::ParseModel<AccountProgressRemoteConfig>(
                 R"({"WhenConnectNewGameToSocialProgress":null,"ConnectToSocialProgressOnLevelUp":null,)"
                 R"("DisabledSignInProviders":null,"LevelToStartShowSaveProgressInSettings":5})");
             EXPECT_TRUE(model.DisabledSignInProviders.empty());
             // A null text takes the same path as an empty one, and the parsed setting comes out
             // as DuringBoot.
             EXPECT_EQ(model.WhenConnectNewGameToSocialProgressParsed(),
                       Drapo::Client::Dependencies::NewGameSocialProgressConnectionOpportunity::DuringBoot);
             EXPECT_TRUE(model.ConnectToSocialProgressOnLevelUp->Enabled) << "a null setting reads as its defaults";
             EXPECT_EQ(model.LevelToStartShowSaveProgressInSettings, 5);
         }},
        {"AccountProgress: a null list inside the nested setting",
         []
         {
             // Here the null lies one level down, with a value after it in the same object and
             // another member after the object, so both levels have to read on.
             const auto model = RemoteConfigParseTable::ParseModel<AccountProgressRemoteConfig>(
                 R"({"ConnectToSocialProgressOnLevelUp":{"Enabled":false,"Levels":null,"LevelStep":4},)"
                 R"("DisabledSignInProviders":["Apple"]})");
             EXPECT_TRUE(model.ConnectToSocialProgressOnLevelUp->Levels.empty());
             EXPECT_EQ(model.ConnectToSocialProgressOnLevelUp->LevelStep, 4);
             EXPECT_EQ(model.DisabledSignInProviders.Get(), std::vector<std::string>{"Apple"});
         }},
        {"AppsFlyerConversionConfig: a null list",
         []
         {
             const auto model = RemoteConfigParseTable::ParseModel<AppsFlyerConversionModel>(R"({"MediaSources":null})");
             EXPECT_TRUE(model.MediaSources.empty());
         }},
        {"checkoutIAP: a null list, and null texts in its packs",
         []
         {
             auto model = RemoteConfigParseTable::ParseModel<CheckoutIAPModel>(
                 R"({"NumToShow":2,"Purchases":null,"HighlightDiscount":{"LocalizationKey":null,"Color":null}})");
             EXPECT_TRUE(model.Purchases.empty());
             EXPECT_EQ(model.NumToShow, 2);
             ASSERT_TRUE(model.HighlightDiscount.has_value());
             EXPECT_EQ(model.HighlightDiscount->LocalizationKey.Get(), "");
             // Puts the nulls inside an element of the list, which is read by the element's own
             // model.
             model = RemoteConfigParseTable::ParseModel<CheckoutIAPModel>(
                 R"({"Purchases":[{"ProductName":null,"Amount":50,"ViewId":null,"Discount":null}]})");
             // Fatal, because the next lines index the first element and would be undefined on an
             // empty list.
             ASSERT_EQ(model.Purchases.size(), 1u);
             EXPECT_EQ(model.Purchases[0].Amount, 50);
             EXPECT_EQ(model.Purchases[0].ProductName.Get(), "");
         }},
        {"forceUpdate: null texts",
         []
         {
             const auto model = RemoteConfigParseTable::ParseModel<Loading::ForceUpdateRemoteConfig>(
                 R"({"UpdateType":2,"Header":null,"Description":null,"ButtonLabel":null})");
             EXPECT_EQ(model.UpdateType, Loading::UpdateType::Hard);
             EXPECT_EQ(model.Header.Get(), "");
         }},
        {"localization_version: a null address",
         []
         {
             const auto model = RemoteConfigParseTable::ParseModel<Framework::Localization::LocalizationConfigModel>(
                 R"({"DataUrl":null,"UpdateVersion":3})");
             // This member is optional, so null leaves it without a value, unlike the texts above,
             // which become empty.
             EXPECT_FALSE(model.DataUrl.has_value());
             EXPECT_EQ(model.UpdateVersion, 3);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An exception leaving a check would end the whole test. Caught here, it is reported under
        // the name of its case and the remaining cases still run.
        try
        {
            c.check();
        }
        catch (const std::exception& failure)
        {
            ADD_FAILURE() << Platform::ExceptionMessage(failure);
        }
    }
}

} // namespace
