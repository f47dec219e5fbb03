/*
 * Fetches the remote configuration, chooses where its values come from and feeds them to the
 * consumers in the parse table. RunFetch waits for the Firebase installation, races the fetch
 * against a timeout, and then parses either the activated values or the packed fallback file. Rows
 * that fail on fetched values are tried again from that file, and a failed run loads it in the
 * background. The stored fetch date and cache lifetime link one run to the next: together they
 * decide whether the next fetch may use cached values.
 */
#include "Services/RemoteConfig/RemoteConfigFirebaseService.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAny.h"
#include "Platform/Text/Json.h"
#include "Services/API/ApiSettings.h"
#include "Services/RemoteConfig/DefaultConfig.h"
#include "Services/RemoteConfig/FirebaseConfigProvider.h"

#include <chrono>
#include <vector>

namespace Drapo::ApplicationLayer::RemoveConfig
{

namespace
{

using Framework::Logger::LoggerExtensions;
using Framework::Storage::LocalStorageKeys;

// Milliseconds of real time, restarted between the steps that the timing lines measure.
class Stopwatch
{
public:
    int64_t ElapsedMilliseconds() const
    {
        // The steady clock is not moved by changes of the system time. The cast cuts off
        // fractions: 1999.9 ms reads as 1999.
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - _start).count();
    }
    std::string Text() const { return "⏱ " + std::to_string(ElapsedMilliseconds()) + " ms"; }
    void Restart() { _start = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// Empty text counts as blank too, since the search finds no other character in it.
bool IsBlank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

RemoteConfigFirebaseService::RemoteConfigFirebaseService(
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
    std::shared_ptr<Api::RemoteConfig::IRemoteConfig<Tutorial::TutorialConfig>> tutorial)
    : _remoteConfig(std::move(remoteConfig)), _firebaseInitializer(std::move(firebaseInitializer)),
      _logger(std::move(logger)), _storage(std::move(storage)), _serverInitialization(std::move(serverInitialization)),
      _fetchConfigSettings(std::move(fetchConfigSettings)), _apiProvider(std::move(apiProvider))
{
    _parseTable.Attach(std::move(forceUpdate));
    _parseTable.Attach(std::move(textureCache));
    _parseTable.Attach(std::move(localization));
    _parseTable.Attach(std::move(featureFlags));
    _parseTable.Attach(std::move(accountProgress));
    // Attaches the same object that RunFetch asks for the cache lifetime, so the lifetime it saves
    // is the one just parsed. The member is copied here, not moved, because it is needed later.
    _parseTable.Attach(std::static_pointer_cast<Api::RemoteConfig::IRemoteConfig<Api::RemoteConfig::FetchConfigSettingsModel>>(
        _fetchConfigSettings));
    _parseTable.Attach(std::move(tutorial));
}

// Separate from the constructor because shared_from_this needs an object already owned by a
// shared_ptr.
void RemoteConfigFirebaseService::Construct()
{
    _firebaseInitializer->AddInstaller(shared_from_this()).Forget();
}

void RemoteConfigFirebaseService::Info(const std::string& message) const
{
    _logger->Log(LogTag, message);
}

// With no stored lifetime the next RunFetch uses zero and so asks for fresh values.
void RemoteConfigFirebaseService::ResetCacheExpirationTime()
{
    _storage->Delete(LocalStorageKeys::Ints::CacheExpirationHoursKey);
}

Platform::Task<> RemoteConfigFirebaseService::Install()
{
    // Releases the wait at the start of RunFetch.
    _isInstalled = true;
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> RemoteConfigFirebaseService::Fetch()
{
    return RunFetch(shared_from_this());
}

// Reads the date of the last fetch. An unreadable entry is logged and treated like a missing one,
// so damaged storage does not stop the fetch.
std::optional<Platform::DateTimeOffset> RemoteConfigFirebaseService::StoredFetchDate()
{
    try
    {
        return _storage->LoadDateTime(LocalStorageKeys::Dates::FirebaseConfigFetchDate);
    }
    catch (...)
    {
        _logger->LogWarning(LogTag, "The stored remote config fetch date cannot be read; it counts as none.");
        return std::nullopt;
    }
}

// Runs one whole fetch. The shared pointer in the coroutine's frame keeps the service alive across
// the waits. Apart from a cancellation, a failure is logged and not passed on: the task then
// completes normally, while the fallback may still be loading.
Platform::Task<> RemoteConfigFirebaseService::RunFetch(std::shared_ptr<RemoteConfigFirebaseService> self)
{
    Stopwatch watch;
    std::exception_ptr failure;
    try
    {
        // A failed initialization also ends the wait; otherwise a run whose installer is not
        // called would wait on. The check after it tells the two cases apart.
        auto ready = [self] { return self->_isInstalled || self->_firebaseInitializer->InitializationFailed(); };
        if (!ready())
            co_await Platform::WaitUntil(ready);
        if (self->_firebaseInitializer->InitializationFailed())
            throw Platform::Exception("Firebase initialization failed, no remote config expected");
        self->Info("Firebase installation time: " + watch.Text());
        watch.Restart();

        // NOTE: the timer starts before the server call, which uses up part of it.
        Platform::CancellationTokenSource timeoutSource;
        Platform::Task<> timeout = Platform::Delay(FetchTimeout, Platform::DelayType::Scaled, timeoutSource.Token());
        const auto hardUpdate = co_await self->_serverInitialization->GetLastHardUpdateDateTime();

        const std::optional<int32_t> hours = self->_storage->LoadInt(LocalStorageKeys::Ints::CacheExpirationHoursKey);
        self->_lastFetchTime = self->StoredFetchDate().value_or(Platform::DateTimeOffset::MinValue());
        // Zero forces a fresh fetch. With 12 stored hours and a last fetch at 10:00, a hard update
        // at 11:00 gives zero, and one at 09:00 gives 12 hours. A missing date became MinValue, so
        // it lies before any real hard update.
        if (!hours || self->_lastFetchTime < hardUpdate.LastHardUpdateDateTime)
            self->_cacheExpirationTime = Platform::TimeSpan::Zero();
        else
            self->_cacheExpirationTime = Platform::TimeSpan::FromHours(*hours);

        Platform::Task<> fetch = FirebaseFetch(self, self->_cacheExpirationTime, self->_lastFetchTime);
        // The index follows the order of the arguments: 0 is the fetch, 1 the timeout.
        const size_t winner = co_await Platform::WhenAny(fetch, timeout);
        const bool fetched = winner == 0;
        if (fetched)
        {
            timeoutSource.Cancel();
            // Rethrows the exception of a failed fetch, which sends the run to the handler below.
            fetch.Result();
        }
        else
        {
            // The fetch is not cancelled: it runs on and still stores its fetch date.
            fetch.Forget();
        }
        self->Info("Firebase fetch time: " + watch.Text());
        watch.Restart();

        if (fetched)
        {
            // The answer is dropped: the provider below is used whether it is true or false.
            const bool activated = co_await self->_remoteConfig->ActivateAsync();
            static_cast<void>(activated);
            self->_configProvider = std::make_shared<FirebaseConfigProvider>(self->_remoteConfig);
        }
        else
        {
            // After a timeout the whole table is read from the packed file, so a second pass over
            // its failed rows would gain nothing and is left out.
            self->_configProvider = co_await LoadDefaultProvider(self);
        }
        self->Info("Getting config provider time: " + watch.Text());
        watch.Restart();

        const std::vector<size_t> unread = self->Parse();
        // A key the fetched values do not give a model for takes the fallback file's value.
        if (fetched && !unread.empty())
            co_await ParseFromFallback(self, unread);
        // Has to follow the parsing, which may have just replaced the lifetime. After a timeout
        // the stored hours stay as they are, because the packed file's settings say nothing about
        // a completed fetch.
        if (fetched)
            self->_storage->SaveInt(LocalStorageKeys::Ints::CacheExpirationHoursKey,
                                    self->_fetchConfigSettings->GetCacheExpirationTime());
        self->Info("Data parsing time: " + watch.Text());
        co_return;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // A cancellation (the run is ending) is an outcome: nothing is logged and no fallback starts.
    if (Platform::IsCancellation(failure))
        std::rethrow_exception(failure);
    LoggerExtensions::LogErrorException(self->_logger.get(), LogTag, failure, "Remote config fetch failed");
    self->Info("Fetching failure time: " + watch.Text());
    BackgroundFallback(self).Forget();
}

// Fetches with the given lifetime and records the date when a real download was due. The date is
// left alone while the cache still holds, so reading cached values does not prolong it.
Platform::Task<> RemoteConfigFirebaseService::FirebaseFetch(std::shared_ptr<RemoteConfigFirebaseService> self,
                                                            Platform::TimeSpan cacheExpiration,
                                                            Platform::DateTimeOffset lastFetchTime)
{
    // Taken before the fetch, so the time the download takes does not count towards the age of the
    // cache.
    const Platform::DateTimeOffset now(Platform::Engine::WallClock::UtcNow());
    // (last fetch + lifetime) earlier than now, without adding past the end of the calendar.
    const bool cacheRunOut = now - lastFetchTime > cacheExpiration;
    co_await self->_remoteConfig->FetchAsync(cacheExpiration);
    // With a 12 hour lifetime and a last fetch at 10:00, a run at 20:00 saves nothing (10 is not
    // above 12) and one at 23:00 saves (13 is). Zero is tested by itself, because a clock set back
    // makes the age negative and the comparison false. SpecifyKind labels the time as UTC without
    // shifting it.
    if (cacheExpiration == Platform::TimeSpan::Zero() || cacheRunOut)
        self->_storage->SaveDateTime(
            LocalStorageKeys::Dates::FirebaseConfigFetchDate,
            Platform::DateTimeOffset(Platform::DateTime::SpecifyKind(self->_remoteConfig->InfoFetchTime(),
                                                                     Platform::DateTimeKind::Utc)));
}

// Reads the packed file anew on each call. A load failure goes on to the caller, and each of the
// three callers handles it differently.
Platform::Task<std::shared_ptr<IConfigProvider>>
RemoteConfigFirebaseService::LoadDefaultProvider(std::shared_ptr<RemoteConfigFirebaseService> self)
{
    self->_logger->LogError(LogTag, "Load from DefaultConfig");
    auto provider = std::make_shared<DefaultConfig>(FallbackConfigName);
    co_await provider->LoadConfigs();
    co_return provider;
}

// Replaces the values after a failed run. Nobody awaits it, so failures are logged here; a
// cancellation ends it silently.
Platform::Task<> RemoteConfigFirebaseService::BackgroundFallback(std::shared_ptr<RemoteConfigFirebaseService> self)
{
    Stopwatch watch;
    std::exception_ptr failure;
    try
    {
        // Assigned after the load has succeeded; a failed load leaves the earlier provider in
        // place.
        self->_configProvider = co_await LoadDefaultProvider(self);
        self->Info("Getting default config time after failure: " + watch.Text());
        watch.Restart();
        // The failed rows are ignored, as there is no further source to try.
        static_cast<void>(self->Parse());
        self->Info("Parsing default config time after failure: " + watch.Text());
        co_return;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (Platform::IsCancellation(failure))
        co_return;
    self->_logger->LogException(failure);
    self->Info("Setting default config failure time: " + watch.Text());
}

// Retries the given rows from the packed file. The provider stays local and does not replace
// _configProvider, so the fetched values remain the main source. The rows are taken by value
// because the coroutine outlives the call that starts it.
Platform::Task<> RemoteConfigFirebaseService::ParseFromFallback(std::shared_ptr<RemoteConfigFirebaseService> self,
                                                                std::vector<size_t> rows)
{
    std::shared_ptr<IConfigProvider> fallback;
    std::exception_ptr failure;
    try
    {
        fallback = co_await LoadDefaultProvider(self);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        if (Platform::IsCancellation(failure))
            std::rethrow_exception(failure);
        // The keys keep what they had; the fetched values of the others stand.
        self->_logger->LogException(failure);
        co_return;
    }
    for (size_t row : rows)
        static_cast<void>(self->ParseRow(self->_parseTable.Rows()[row], *fallback));
}

// Feeds one key's text to its consumer. Exceptions from the lookup and from the parse both end
// here as false, so one bad value does not stop the other rows.
bool RemoteConfigFirebaseService::ParseRow(const RemoteConfigParseTable::Row& row, IConfigProvider& provider)
{
    try
    {
        const std::string text = provider.GetConfigJson(row.Key);
        RemoteConfigParseTable::Run(row, text);
        return true;
    }
    catch (...)
    {
        LoggerExtensions::LogErrorException(_logger.get(), LogTag, std::current_exception(),
                                            std::string(ParseExceptionLogTag) + " on " + row.Key);
        return false;
    }
}

// Feeds the whole table from _configProvider, which has to be set before. The result holds the
// indices of the rows that threw: if rows 2 and 5 fail, it is {2, 5}, and ParseFromFallback looks
// them up in the same table.
std::vector<size_t> RemoteConfigFirebaseService::Parse()
{
    std::vector<size_t> unread;
    const auto& rows = _parseTable.Rows();
    for (size_t row = 0; row < rows.size(); ++row)
    {
        if (!ParseRow(rows[row], *_configProvider))
            unread.push_back(row);
    }
    // Handled outside the table, so a failure here is not among the returned rows and is not
    // retried from the packed file.
    ParseApiProvider();
    return unread;
}

// Gives the API provider service its settings, or null when the text is blank, is a JSON null or
// cannot be parsed.
void RemoteConfigFirebaseService::ParseApiProvider()
{
    try
    {
        const std::string text = _configProvider->GetConfigJson(ApiProviderName);
        std::optional<API::ApiProvider::ApiSettings> settings;
        if (!IsBlank(text))
            settings = Platform::Text::Json::Deserialize<std::optional<API::ApiProvider::ApiSettings>>(text);
        // The pointer refers to a local variable and is valid for the length of this call.
        _apiProvider->UpdateModel(settings ? &*settings : nullptr);
    }
    catch (...)
    {
        // Clears the model first, so that unreadable settings do not leave those of an earlier
        // parse in use.
        _apiProvider->UpdateModel(nullptr);
        _logger->LogError(LogTag, "[ParseApiProvider] " + Platform::DescribeException(std::current_exception()));
    }
}

} // namespace Drapo::ApplicationLayer::RemoveConfig
