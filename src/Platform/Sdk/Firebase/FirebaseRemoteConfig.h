#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/Task.h"

#include <filesystem>
#include <string>

namespace Platform::Sdk::Firebase
{

// The remote configuration SDK's error codes.
enum class RemoteConfigError
{
    // The server answered with a status that is not a success.
    FetchFailed = 1,
    // The server's document is not a JSON object of keys.
    MalformedDocument = 2,
    // The server could not be reached in time.
    NetworkError = 3,
};

class ConfigValue
{
public:
    explicit ConfigValue(std::string text) : _text(std::move(text)) {}
    // A text value as it is, any other value as its compact JSON text, "" when there is none.
    const std::string& StringValue() const { return _text; }

private:
    std::string _text;
};

struct ConfigInfo
{
    // The last successful fetch from the server (UTC); the minimum date-time when none.
    DateTime FetchTime;
};

// The remote configuration SDK. A fetch reads the document at the application's
// `AppOptions::RemoteConfigUrl` (a JSON object of keys and their values) into the fetched values,
// only when the cached values are older than the asked lifetime (a zero lifetime always goes);
// `ActivateAsync` makes the fetched values current; reads see the current values. Fetched and
// current values and the fetch time survive a restart in the private file `CacheFileName` of the
// data folder (created readable by its owner only); a cache file that cannot be read is dropped
// with a warning and the next fetch goes to the server. Main thread only.
class FirebaseRemoteConfig
{
public:
    static constexpr const char* CacheFileName = "firebase-remote-config.json";
    static constexpr const char* LogTag = "FirebaseRemoteConfig";

    static FirebaseRemoteConfig& DefaultInstance();

    // Fails with FirebaseException (RemoteConfigError) when the server cannot be read.
    Task<> FetchAsync(TimeSpan cacheExpiration);
    // True when fetched values were made current, false when there were none waiting.
    Task<bool> ActivateAsync();
    ConfigValue GetValue(const std::string& key) const;
    ConfigInfo Info() const;

    // Where the cache lives (the data folder is resolved at first use).
    static std::filesystem::path CachePath();
    // Forgets the values in memory and the resolved folder (test fixtures); a fetch still under
    // way changes nothing when it ends. The cache file stays.
    static void Reset();

private:
    FirebaseRemoteConfig() = default;
};

} // namespace Platform::Sdk::Firebase
