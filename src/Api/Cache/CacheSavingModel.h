#pragma once

#include "Platform/Text/JsonRecord.h"

namespace Drapo::ApplicationLayer::Cache
{

// The saving switches of the stored catalogue sets, the remote key "serverCacheSaving". A set
// whose switch is off is never written, and its stored copy is deleted at the next start.
struct CacheSavingModel final
{
    bool EnableCategoriesCache = false;
    bool EnableClothesCache = false;
    bool EnableCollectionsCache = false;
    bool EnableColorsCache = false;
    bool EnableHairGroupsCache = false;
    bool EnableLevelsCache = false;
    bool EnableMakeupsCache = false;
    bool EnableSkinTonesCache = false;
    bool EnableStickersCache = false;
    bool EnableStylesCache = false;
    bool EnableTattooCollectionsCache = false;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("EnableCategoriesCache", &CacheSavingModel::EnableCategoriesCache),
            Field("EnableClothesCache", &CacheSavingModel::EnableClothesCache),
            Field("EnableCollectionsCache", &CacheSavingModel::EnableCollectionsCache),
            Field("EnableColorsCache", &CacheSavingModel::EnableColorsCache),
            Field("EnableHairGroupsCache", &CacheSavingModel::EnableHairGroupsCache),
            Field("EnableLevelsCache", &CacheSavingModel::EnableLevelsCache),
            Field("EnableMakeupsCache", &CacheSavingModel::EnableMakeupsCache),
            Field("EnableSkinTonesCache", &CacheSavingModel::EnableSkinTonesCache),
            Field("EnableStickersCache", &CacheSavingModel::EnableStickersCache),
            Field("EnableStylesCache", &CacheSavingModel::EnableStylesCache),
            Field("EnableTattooCollectionsCache", &CacheSavingModel::EnableTattooCollectionsCache),
        };
    }
};

} // namespace Drapo::ApplicationLayer::Cache
