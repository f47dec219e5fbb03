/*
 * Binds each catalogue set to its key type, record type and interface, and leaves loading, merging
 * and the empty starting map to `DictionaryCache`. The sets inherit its constructor and add no
 * state of their own. A set overrides just the saving switch and the two storage keys, which are
 * virtual and therefore must not be needed while a base constructor runs, before the set's
 * overrides are in force.
 */
#pragma once

// The eleven stored catalogue sets, each a map by id (the skin tones by tone) with its own
// storage keys ("LastSaved<Set>" and "LastSaved<Set>Date") and saving switch. The catalogue
// cache and the level service depend on their contracts (Api/Cache/ICachedData.h).

#include "Api/Cache/ICachedData.h"
#include "Services/Cache/DictionaryCache.h"

#include <string_view>

namespace Drapo::ApplicationLayer::Cache
{

// With ids 1 and 2 held, merging ids 2 and 3 keeps record 1, puts the new record 2 in the old
// one's place and adds 3.
class CategoriesData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::CategoryModel, ICategoriesData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    // The result is a view, so an override must not build the text in a local string. Changing the
    // text means that data saved under the old key is no longer found.
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

// Holds `ShortClothesModel` records. As in the other sets, a null record in the stored data makes
// the load throw instead of being skipped.
class ClothesData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::ShortClothesModel, IClothesData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

class CollectionsData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::CollectionModel, ICollectionsData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

class ColorsData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::ColorModel, IColorsData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

class HairGroupsData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::HairGroupModel, IHairGroupsData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

// The one set whose records come from the rewards models and not the dress-up ones.
class LevelsData final : public DictionaryCache<int, Shared::Models::Rewards::Responses::LevelModel, ILevelsData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

class MakeupsData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::MakeupModel, IMakeupsData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

// The one set not keyed by `int`: `SkinTone` is the key, so a lookup or merge needs the tone
// itself and not a number.
class SkinTonesData final : public DictionaryCache<Shared::Models::Dressup::Bidirectional::SkinTone, Shared::Models::Dressup::Bidirectional::SkinToneResponse, ISkinTonesData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

class StickersData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::StickerModel, IStickersData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

class StylesData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::StyleModel, IStylesData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

class TattooCollectionsData final : public DictionaryCache<int, Shared::Models::Dressup::Bidirectional::TattooCollectionModel, ITattooCollectionsData>
{
public:
    using DictionaryCache::DictionaryCache;
    bool SavingActive() const override;

protected:
    std::string_view CacheKey() const override;
    std::string_view SaveTimeKey() const override;
};

} // namespace Drapo::ApplicationLayer::Cache
