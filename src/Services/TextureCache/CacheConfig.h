#pragma once

#include "Platform/Text/JsonRecord.h"

#include <cstdint>

namespace Drapo::ApplicationLayer::TextureCache
{

// The remote setting "texture_cache": how the picture cache keeps itself within bounds. An
// absent member reads as 0.
struct CacheConfig
{
    // Entries last used this many days ago or longer are removed.
    int32_t CacheDaysToClean = 0;
    // When it is greater than the index applied last on this device, the whole cache is emptied
    // once.
    int32_t ForceCleanIndex = 0;
    // Size cap of the picture files, in decimal megabytes (1,000,000 bytes).
    int32_t MaxCacheSizeMb = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("CacheDaysToClean", &CacheConfig::CacheDaysToClean),
            Field("ForceCleanIndex", &CacheConfig::ForceCleanIndex),
            Field("MaxCacheSizeMb", &CacheConfig::MaxCacheSizeMb),
        };
    }
};

} // namespace Drapo::ApplicationLayer::TextureCache
