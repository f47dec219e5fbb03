#pragma once

#include "Api/AccountProgress/AccountProgressRemoteConfig.h"
#include "Api/FeatureFlag/FeaturesFlagsModel.h"
#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Firebase/IFirebaseRemoteConfig.h"
#include "Api/Firebase/IFirebaseService.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Api/RemoteConfig/IFetchConfigSettingsService.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Api/RemoteConfig/IRemoteConfigService.h"
#include "Api/Server/IServerInitialization.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"
#include "Services/Loading/ForceUpdateService.h"
#include "Services/Localization/LocalizationConfigModel.h"
#include "Services/RemoteConfig/IConfigProvider.h"
#include "Services/RemoteConfig/RemoteConfigParseTable.h"
#include "Services/TextureCache/CacheConfig.h"
#include "Services/Tutorial/TutorialConfig.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::ApplicationLayer::RemoveConfig
{

// The remote configuration of the run: one boot step ("Fetching remote config") that waits for the
// outside services, decides how old a cached copy may be, races the fetch against 9 s of game
// time, and parses every key of the parse table into its consumer, then "apiLink" into the API
// provider.
//
// Order of events in `Fetch`:
//   1. wait (once a frame) until installed by the outside services' start-up, or until their
//      check failed (an error);
//   2. start the 9-s timer, ask the server for its last hard update;
//   3. the cache lifetime: zero without stored hours or when the stored fetch date is older than
//      the last hard update, else the stored hours;
//   4. the fetch races the timer (a tie goes to the fetch). A won fetch is activated and parsed,
//      the keys it gives no model for are parsed from the fallback file, then its
//      "fetchConfigSettings" hours are stored; a lost one runs on in the background (it still
//      stores its fetch date) and the fallback file is loaded and parsed before `Fetch` ends;
//   5. any other error on the way: logged ("Remote config fetch failed"), `Fetch` ends, and the
//      fallback is parsed in the background (nothing stored). The run's end (a cancellation) is
//      an outcome: nothing is logged and no fallback starts.
// A key whose value gives no model (missing, null, malformed, or refused by its consumer) is
// logged ("[Parse Exception] on <key>") and its consumer keeps what it had, the fallback file's
// value when that reads; every other key is read all the same. A member that a model may leave
// null (a text, a list, a nested setting) reads null as empty. A fetch date the store cannot
// read counts as none (a warning), so the next fetch goes to the server instead of failing every
// start.
//
// Main thread only. A single of the container for the run; its unawaited work (the lost fetch,
// the background fallback) holds the service. Every timing line is an information line with
// `LogTag`.
class RemoteConfigFirebaseService final : public Api::RemoteConfig::IRemoteConfigService,
                                          public Api::Firebase::IFirebaseService,
                                          public std::enable_shared_from_this<RemoteConfigFirebaseService>
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::RemoteConfig::IRemoteConfigService>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Api::Firebase::IFirebaseRemoteConfig>, std::shared_ptr<Api::Firebase::IFirebaseServicesInitializer>,
        std::shared_ptr<Platform::ILogger>, std::shared_ptr<Framework::Storage::IApplicationStorage>,
        std::shared_ptr<Shared::IServerInitialization>, std::shared_ptr<Api::RemoteConfig::IFetchConfigSettingsService>,
        std::shared_ptr<API::ApiProvider::IApiProviderService>,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Loading::ForceUpdateRemoteConfig>>,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<TextureCache::CacheConfig>>,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Framework::Localization::LocalizationConfigModel>>,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Api::FeatureFlag::FeaturesFlagsModel>>,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<AccountProgress::AccountProgressRemoteConfig>>,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Tutorial::TutorialConfig>>>;

    static constexpr const char* LogTag = "🎇 RemoteConfigFirebaseService";
    static constexpr const char* ApiProviderName = "apiLink";
    static constexpr const char* ParseExceptionLogTag = RemoteConfigParseTable::ParseExceptionLogTag;
    static constexpr const char* FallbackConfigName = "Android.FallbackConfig";
    static constexpr Platform::TimeSpan FetchTimeout = Platform::TimeSpan(9 * Platform::TimeSpan::TicksPerSecond);

    RemoteConfigFirebaseService(
        std::shared_ptr<Api::Firebase::IFirebaseRemoteConfig> remoteConfig,
        std::shared_ptr<Api::Firebase::IFirebaseServicesInitializer> firebaseInitializer,
        std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<Framework::Storage::IApplicationStorage> storage,
        std::shared_ptr<Shared::IServerInitialization> serverInitialization,
        std::shared_ptr<Api::RemoteConfig::IFetchConfigSettingsService> fetchConfigSettings,
        std::shared_ptr<API::ApiProvider::IApiProviderService> apiProvider,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Loading::ForceUpdateRemoteConfig>> forceUpdate,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<TextureCache::CacheConfig>> textureCache,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Framework::Localization::LocalizationConfigModel>> localization,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Api::FeatureFlag::FeaturesFlagsModel>> featureFlags,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<AccountProgress::AccountProgressRemoteConfig>> accountProgress,
        std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Tutorial::TutorialConfig>> tutorial);

    // Registers the service with the outside services' start-up without waiting for it; the
    // container calls it right after construction (a registration needs the made object).
    void Construct();
    using InjectMethod = Platform::DI::Method<&RemoteConfigFirebaseService::Construct>;

    // A consumer that joins after construction takes its key's place in the parse order.
    template <typename T> void Attach(std::shared_ptr<Api::RemoteConfig::IRemoteConfig<T>> consumer)
    {
        _parseTable.Attach(std::move(consumer));
    }
    const RemoteConfigParseTable& ParseTable() const { return _parseTable; }

    void ResetCacheExpirationTime() override;
    Platform::Task<> Fetch() override;
    Platform::Task<> Install() override;

private:
    static Platform::Task<> RunFetch(std::shared_ptr<RemoteConfigFirebaseService> self);
    static Platform::Task<> FirebaseFetch(std::shared_ptr<RemoteConfigFirebaseService> self,
                                          Platform::TimeSpan cacheExpiration, Platform::DateTimeOffset lastFetchTime);
    static Platform::Task<> BackgroundFallback(std::shared_ptr<RemoteConfigFirebaseService> self);
    static Platform::Task<std::shared_ptr<IConfigProvider>> LoadDefaultProvider(
        std::shared_ptr<RemoteConfigFirebaseService> self);
    // Every row, then "apiLink"; the rows that gave no model.
    std::vector<size_t> Parse();
    // One row from `provider`; false (logged) when it gave no model.
    bool ParseRow(const RemoteConfigParseTable::Row& row, IConfigProvider& provider);
    static Platform::Task<> ParseFromFallback(std::shared_ptr<RemoteConfigFirebaseService> self,
                                              std::vector<size_t> rows);
    void ParseApiProvider();
    std::optional<Platform::DateTimeOffset> StoredFetchDate();
    void Info(const std::string& message) const;

    std::shared_ptr<Api::Firebase::IFirebaseRemoteConfig> _remoteConfig;
    std::shared_ptr<Api::Firebase::IFirebaseServicesInitializer> _firebaseInitializer;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Framework::Storage::IApplicationStorage> _storage;
    std::shared_ptr<Shared::IServerInitialization> _serverInitialization;
    std::shared_ptr<Api::RemoteConfig::IFetchConfigSettingsService> _fetchConfigSettings;
    std::shared_ptr<API::ApiProvider::IApiProviderService> _apiProvider;
    RemoteConfigParseTable _parseTable;

    bool _isInstalled = false;
    std::shared_ptr<IConfigProvider> _configProvider;
    Platform::TimeSpan _cacheExpirationTime;
    Platform::DateTimeOffset _lastFetchTime = Platform::DateTimeOffset::MinValue();
};

} // namespace Drapo::ApplicationLayer::RemoveConfig
