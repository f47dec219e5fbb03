#pragma once

#include "Api/RemoteConfig/FetchConfigSettingsModel.h"
#include "Api/RemoteConfig/IRemoteConfig.h"

#include <cstdint>

namespace Drapo::Api::RemoteConfig
{

// The consumer of "fetchConfigSettings". Main thread only.
class IFetchConfigSettingsService : public IRemoteConfig<FetchConfigSettingsModel>
{
public:
    // The cache lifetime in hours of the last parsed value (the model's default before any).
    virtual int32_t GetCacheExpirationTime() const = 0;
};

} // namespace Drapo::Api::RemoteConfig
