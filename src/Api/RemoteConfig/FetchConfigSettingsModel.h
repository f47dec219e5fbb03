#pragma once

#include "Platform/Text/JsonRecord.h"

#include <cstdint>

namespace Drapo::Api::RemoteConfig
{

// The remote setting "fetchConfigSettings": how long fetched values may be served from the cache.
struct FetchConfigSettingsModel
{
    // Hours; 12 when the value does not set it.
    int32_t CacheExpirationTime = 12;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("CacheExpirationTime", &FetchConfigSettingsModel::CacheExpirationTime)};
    }
};

} // namespace Drapo::Api::RemoteConfig
