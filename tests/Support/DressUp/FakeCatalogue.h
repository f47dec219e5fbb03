/*
 * Stands in for the catalogue and for the player's clothes and tattoos, with state that tests set
 * directly through public members. Records enter a map through Put, keyed by their own Id, and
 * come out through the lookups by id, most of which share Find. The maps are not linked: storing a
 * category, hair group or tattoo collection does not fill the map of the records nested in it, so
 * a test stores those separately. The two player fakes hold ids only and never consult the
 * catalogue.
 */
#pragma once

// A small in-memory catalogue for the dress-up tests and benchmarks: the sets are plain maps that
// a test fills record by record, every lookup answers null for an id its set lacks (as
// the real catalogue does), and the player's worn clothes and owned tattoos are plain id sets.

#include "Api/Cache/ICacheService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/User/IUserTattoosService.h"

#include <memory>
#include <set>
#include <stdexcept>

namespace DressUpFakes
{

// Every map member is public and starts as an empty map rather than a null pointer. The lookups
// dereference these pointers unchecked, so a test that assigns its own map must not assign null.
class FakeCatalogue final : public Drapo::ApplicationLayer::Cache::ICacheService
{
public:
    template <typename T>
    using Map = Drapo::ApplicationLayer::Cache::CatalogueMap<int, T>;
    // Records are shared as const, so a stored one is changed by a new Put under the same id, not
    // in place.
    template <typename T>
    using Record = std::shared_ptr<const T>;

    Values<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel> Categories() const override
    {
        return Values<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel>(categories);
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel> TattooCollections() const override
    {
        return Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel>(tattooCollections);
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel> TattooLocations() const override
    {
        return Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel>(tattooLocations);
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel> HairGroups() const override
    {
        return Values<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel>(hairGroups);
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel> MakeUps() const override
    {
        return Values<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>(makeUps);
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel> Stickers() const override
    {
        return Values<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>(stickers);
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooModel> TattooModels() const override
    {
        return Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>(tattoos);
    }
    // Hands out the map itself behind a const pointer, so a holder sees records put later.
    // Assigning another map to the member leaves earlier holders on the old one.
    std::shared_ptr<const ClothesMap> Clothes() const override { return clothes; }

    Drapo::ApplicationLayer::Cache::FullSyncModel PreInitializeCache() override
    {
        // Fails a test that reaches cache start-up, instead of letting it go on with an empty
        // result.
        throw std::logic_error("not part of the fake");
    }
    Platform::Task<> Initialize(std::shared_ptr<const Drapo::Shared::Models::Users::Responses::InitializationResponse>,
                                bool) override
    {
        // With no co_await or co_return in the body this is a plain function, so the exception
        // leaves the call itself and not the awaiting of a returned task.
        throw std::logic_error("not part of the fake");
    }

    Record<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel> GetCategoryById(int id) const override
    {
        return Find(*categories, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::SubCategoryModel> GetSubCategoryById(int id) const override
    {
        return Find(*subCategories, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::ColorModel> GetColorById(int id) const override
    {
        return Find(*colors, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::BrandModel> GetBrandById(int id) const override
    {
        return Find(*brands, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel> GetClothesById(int id) const override
    {
        return Find(*clothes, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::StyleModel> GetStyleById(int id) const override
    {
        return Find(*styles, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::HairModel> GetHairById(int id) const override
    {
        // A hair listed in a stored group's HairModels is found only when it was also put into
        // this map.
        return Find(*hairs, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel> GetMakeUpById(int id) const override
    {
        return Find(*makeUps, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel> GetStickerById(int id) const override
    {
        return Find(*stickers, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel> GetHairGroupModelById(int id) const override
    {
        return Find(*hairGroups, id);
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::TattooModel> GetTattooModelById(int id) const override
    {
        return Find(*tattoos, id);
    }
    // Scans the collections, since no index from tattoo to collection is kept. With a collection 3
    // whose Tattoos hold ids 10 and 11, asking for 11 returns collection 3, whether or not the
    // tattoos map has a record 11. If several collections list the same id, the first in the map's
    // iteration order wins.
    Record<Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel>
    GetTattooCollectionForTattooId(int id) const override
    {
        // Tattoos is nullable, so a collection without a list is skipped before Get is called on
        // it.
        for (const auto& [collectionId, collection] : *tattooCollections)
            if (!collection->Tattoos.IsNull())
                for (const auto& tattoo : collection->Tattoos.Get())
                    if (tattoo.Id == id)
                        return collection;
        return nullptr;
    }
    Record<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel> GetTattooLocationById(int id) const override
    {
        return Find(*tattooLocations, id);
    }

    // Adds (or replaces) a record under its id.
    template <typename T>
    static void Put(const std::shared_ptr<Map<T>>& map, T record)
    {
        // The key comes from the record, so two records left with the same Id replace one another.
        // T is deduced from both arguments, so a record put into a map of another model type does
        // not compile. The record is taken by value: assigning to the caller's object afterwards
        // does not change the catalogue.
        map->Set(record.Id, std::make_shared<const T>(std::move(record)));
    }

    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel>> categories =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::SubCategoryModel>> subCategories =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::SubCategoryModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::ColorModel>> colors =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::ColorModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::BrandModel>> brands =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::BrandModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::StyleModel>> styles =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::StyleModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel>> clothes =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>> stickers =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>>();
    // GetTattooModelById reads this map while GetTattooCollectionForTattooId does not, so a test
    // of both needs the tattoo here and inside its collection.
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>> tattoos =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::TattooModel>>();
    // The collections, each with its tattoos (the lookup by tattoo reads them).
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel>> tattooCollections =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel>> tattooLocations =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel>> hairGroups =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel>>();
    // The colours of the hair groups, by their own id.
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::HairModel>> hairs =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::HairModel>>();
    std::shared_ptr<Map<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>> makeUps =
        std::make_shared<Map<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>>();

private:
    template <typename T>
    static Record<T> Find(const Map<T>& map, int id)
    {
        const Record<T>* record = map.TryGetValue(id);
        // Copies the shared pointer out, so the caller's record stays alive when its entry is
        // later replaced or cleared.
        return record ? *record : nullptr;
    }
};

// The player's clothes: only the dirty (worn) set matters to the filter.
class FakeUserClothes final : public Drapo::DressUpServices::IUserClothesService
{
public:
    bool ItemOwned(const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel& item) const override
    {
        // Ownership is by id alone: another model object with the same Id counts as owned,
        // whatever its other fields hold.
        return owned.contains(item.Id);
    }
    void SetOwned(std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel> item) override
    {
        if (item)
            owned.insert(item->Id);
    }
    void Reset() override
    {
        owned.clear();
        dirty.clear();
    }
    bool ItemDirty(const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel& clothes) const override
    {
        return dirty.contains(clothes.Id);
    }
    bool ItemDirty(int id) const override { return dirty.contains(id); }
    void SetDirty(const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel& item) override
    {
        // Marks the item without adding it to owned. No method removes a single id, so a test
        // erases it from the public set or calls Reset.
        dirty.insert(item.Id);
    }
    void SetOrUpdateAcquisitionDate(const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel&,
                                    Platform::DateTimeOffset) override
    {
    }
    Platform::DateTimeOffset
    GetAcquisitionDate(const Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel&) const override
    {
        // The same earliest date for each item, whatever was passed to SetOrUpdateAcquisitionDate,
        // so an order by acquisition date finds all items equal.
        return Platform::DateTimeOffset::MinValue();
    }
    // Returns the live set by reference: later changes show through it, and it must not be kept
    // beyond the fake's lifetime.
    const std::set<int>& Owned() const override { return owned; }
    Drapo::Shared::Models::Dressup::Requests::RenewClothesRequest
    ToRenewLook(const Drapo::ApplicationLayer::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }
    Drapo::Shared::Models::Dressup::Requests::OwnDressupRequest
    ToOwnLook(const Drapo::ApplicationLayer::DressUpServices::CheckoutLook&) const override
    {
        return {};
    }

    std::set<int> owned;
    std::set<int> dirty;
};

// Tracks owned tattoos by id under the same rules as the clothes fake: null is ignored when
// adding, and duplicates collapse. Ownership does not require a record in the catalogue.
class FakeUserTattoos final : public Drapo::ApplicationLayer::UserServices::IUserTattoosService
{
public:
    bool ItemOwned(const Drapo::Shared::Models::Dressup::Bidirectional::TattooModel& item) const override
    {
        return owned.contains(item.Id);
    }
    void SetOwned(std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::TattooModel> item) override
    {
        if (item)
            owned.insert(item->Id);
    }
    void Reset() override { owned.clear(); }

    std::set<int> owned;
};

} // namespace DressUpFakes
