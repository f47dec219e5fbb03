#pragma once

#include "Api/Firebase/IFirebaseRemoteConfig.h"

namespace Framework::Firebase
{

// The remote configuration wrapper over the SDK's default instance: no state of its own, the
// SDK's tasks returned as they are.
class MobileFirebaseRemoteConfig final : public Drapo::Api::Firebase::IFirebaseRemoteConfig
{
public:
    Platform::Task<bool> ActivateAsync() override;
    Platform::Task<> FetchAsync(Platform::TimeSpan cacheExpiration) override;
    Platform::DateTime InfoFetchTime() const override;
    std::string GetStringValue(const std::string& key) const override;
};

} // namespace Framework::Firebase
