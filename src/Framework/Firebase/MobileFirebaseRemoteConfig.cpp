/*
 * Reads and refreshes the remote configuration through the SDK's default instance, which holds all
 * the state. As usual with Firebase Remote Config, fetched values become readable only once
 * activated, so the order is FetchAsync, ActivateAsync, then GetStringValue.
 */
#include "Framework/Firebase/MobileFirebaseRemoteConfig.h"

#include "Platform/Sdk/Firebase/FirebaseRemoteConfig.h"

namespace Framework::Firebase
{

namespace
{
Platform::Sdk::Firebase::FirebaseRemoteConfig& Sdk()
{
    return Platform::Sdk::Firebase::FirebaseRemoteConfig::DefaultInstance();
}
} // namespace

Platform::Task<bool> MobileFirebaseRemoteConfig::ActivateAsync()
{
    return Sdk().ActivateAsync();
}

Platform::Task<> MobileFirebaseRemoteConfig::FetchAsync(Platform::TimeSpan cacheExpiration)
{
    return Sdk().FetchAsync(cacheExpiration);
}

Platform::DateTime MobileFirebaseRemoteConfig::InfoFetchTime() const
{
    return Sdk().Info().FetchTime;
}

std::string MobileFirebaseRemoteConfig::GetStringValue(const std::string& key) const
{
    return Sdk().GetValue(key).StringValue();
}

} // namespace Framework::Firebase
