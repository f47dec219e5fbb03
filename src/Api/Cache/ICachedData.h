#pragma once

#include "Api/Cache/CatalogueMap.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Platform/Core/DateTimeOffset.h"

#include <memory>
#include <optional>

namespace Drapo::ApplicationLayer::Cache
{

// A catalogue set that outlives a run: its content in memory, written to the device's stored
// settings with the time of its last change whenever its saving switch (the remote
// "serverCacheSaving" model, read at each call) is on. Main thread only; writes go straight to
// the stored settings.
template <typename TCache>
class ICachedData
{
public:
    virtual ~ICachedData() = default;

    // The time of the last merge; none when nothing was loaded or merged since the last clear.
    virtual std::optional<Platform::DateTimeOffset> SaveTime() const = 0;
    // The content. A clear replaces the object, so whoever holds an earlier one keeps it as it
    // was; a merge changes the object in place.
    virtual const std::shared_ptr<TCache>& Cache() const = 0;
    virtual bool SavingActive() const = 0;
    // Loads the stored copy and its save time (switch on), or clears the set and its stored keys
    // (switch off). A stored copy or date that does not read is dropped the same way, with a
    // warning naming its key, so the set is rebuilt from the server.
    virtual void InitializeCache() = 0;
    // Adds or overwrites the given entries (nothing is removed), renews the save time, and with
    // the switch on writes the whole set and the time.
    virtual void MergeData(const TCache& newCache) = 0;
    // A new empty content, no save time, both stored keys deleted.
    virtual void ClearData() = 0;
};

template <typename TKey, typename TItem>
class ICachedDictionary : public ICachedData<CatalogueMap<TKey, TItem>>
{
};

// The eleven stored sets, one contract each (they add nothing to the map's).
class ICategoriesData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::CategoryModel>
{
};
class IClothesData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::ShortClothesModel>
{
};
class ICollectionsData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::CollectionModel>
{
};
class IColorsData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::ColorModel>
{
};
class IHairGroupsData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::HairGroupModel>
{
};
class ILevelsData : public ICachedDictionary<int, Shared::Models::Rewards::Responses::LevelModel>
{
};
class IMakeupsData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::MakeupModel>
{
};
class ISkinTonesData : public ICachedDictionary<Shared::Models::Dressup::Bidirectional::SkinTone,
                                                Shared::Models::Dressup::Bidirectional::SkinToneResponse>
{
};
class IStickersData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::StickerModel>
{
};
class IStylesData : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::StyleModel>
{
};
class ITattooCollectionsData
    : public ICachedDictionary<int, Shared::Models::Dressup::Bidirectional::TattooCollectionModel>
{
};

} // namespace Drapo::ApplicationLayer::Cache
