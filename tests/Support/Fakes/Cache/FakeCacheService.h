/*
 * Serves the code under test from in-memory maps, one for each kind of record a test can fill.
 * `Add` goes through `Put` into a map, and the lookups backed by a map go through `Find`, which
 * logs the call and then reads that same map. Kinds without a map (subcategories, colours, styles,
 * tattoo collections and locations) are still logged when looked up but have no records. The maps
 * are held by shared pointers so that what the set accessors hand out can follow later additions.
 */
#pragma once

// The item catalogue as a test fills it: records added by id (`Add`), every lookup of an id not
// added answers null (as the real catalogue does), every set is a live view of what was added,
// and the start-up operations do nothing. Each lookup is logged with its id.

#include "Api/Cache/ICacheService.h"
#include "Support/Fakes/CallLog.h"

#include <memory>
#include <string>

namespace Support::Fakes
{

class FakeCacheService : public Drapo::ApplicationLayer::Cache::ICacheService
{
public:
    using BrandModel = Drapo::Shared::Models::Dressup::Bidirectional::BrandModel;
    using CategoryModel = Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel;
    using ColorModel = Drapo::Shared::Models::Dressup::Bidirectional::ColorModel;
    using HairGroupModel = Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel;
    using HairModel = Drapo::Shared::Models::Dressup::Bidirectional::HairModel;
    using MakeupModel = Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel;
    using ShortClothesModel = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
    using StickerModel = Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;
    using StyleModel = Drapo::Shared::Models::Dressup::Bidirectional::StyleModel;
    using SubCategoryModel = Drapo::Shared::Models::Dressup::Bidirectional::SubCategoryModel;
    using TattooCollectionModel = Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel;
    using TattooLocationModel = Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel;
    using TattooModel = Drapo::Shared::Models::Dressup::Bidirectional::TattooModel;
    template <typename T> using Map = Drapo::ApplicationLayer::Cache::CatalogueMap<int, T>;
    // Records are handed out as pointers to const: a test changes one by putting a new record
    // under the same id, not by editing the shared one.
    template <typename T> using Record = std::shared_ptr<const T>;

    // Adds (or replaces) a record under its id.
    template <typename T> static void Put(Map<T>& map, T record)
    {
        // The id is read before the record is moved. Inside the `Set` call the order in which
        // arguments are evaluated is not fixed, so `record.Id` there could be read from a
        // moved-from record.
        const int id = record.Id;
        map.Set(id, std::make_shared<const T>(std::move(record)));
    }

    void Add(ShortClothesModel record) { Put(*clothes, std::move(record)); }
    void Add(BrandModel record) { Put(*brands, std::move(record)); }
    void Add(HairModel record) { Put(*hairs, std::move(record)); }
    // A hair group and each hair it lists.
    void Add(HairGroupModel record)
    {
        // The hairs are added first because the group is moved away below. A group 5 with hairs 1
        // and 2 therefore makes `GetHairById(1)` work as well as `GetHairGroupModelById(5)`. A
        // hair whose id is already present replaces the earlier one, so the last group added wins.
        for (const auto& hair : record.HairModels)
            Add(hair);
        Put(*hairGroups, std::move(record));
    }
    void Add(MakeupModel record) { Put(*makeUps, std::move(record)); }
    void Add(StickerModel record) { Put(*stickers, std::move(record)); }
    void Add(TattooModel record) { Put(*tattoos, std::move(record)); }

    Values<CategoryModel> Categories() const override { return Values<CategoryModel>(categories); }
    // There is no map behind tattoo collections and locations, so these sets are always empty.
    Values<TattooCollectionModel> TattooCollections() const override { return {}; }
    Values<TattooLocationModel> TattooLocations() const override { return {}; }
    Values<HairGroupModel> HairGroups() const override { return Values<HairGroupModel>(hairGroups); }
    Values<MakeupModel> MakeUps() const override { return Values<MakeupModel>(makeUps); }
    Values<StickerModel> Stickers() const override { return Values<StickerModel>(stickers); }
    Values<TattooModel> TattooModels() const override { return Values<TattooModel>(tattoos); }
    // Shares the map itself rather than a copy, so a caller that keeps the pointer sees clothes
    // added later but cannot change them through it.
    std::shared_ptr<const ClothesMap> Clothes() const override { return clothes; }

    Drapo::ApplicationLayer::Cache::FullSyncModel PreInitializeCache() override
    {
        calls.Record("PreInitializeCache");
        return {};
    }
    Platform::Task<> Initialize(std::shared_ptr<const Drapo::Shared::Models::Users::Responses::InitializationResponse>,
                                bool validate) override
    {
        // Only the flag is logged. The response is ignored and fills no map, so the records have
        // to come from the test, and the task is already complete when it is returned.
        calls.Record("Initialize", validate);
        return Platform::Task<>::CompletedTask();
    }

    Record<CategoryModel> GetCategoryById(int id) const override { return Find("GetCategoryById", *categories, id); }
    Record<SubCategoryModel> GetSubCategoryById(int id) const override
    {
        // Answers null for every id, but the call still goes into the log, so a test can check
        // that the lookup was made.
        calls.Record("GetSubCategoryById", id);
        return nullptr;
    }
    Record<ColorModel> GetColorById(int id) const override
    {
        calls.Record("GetColorById", id);
        return nullptr;
    }
    Record<BrandModel> GetBrandById(int id) const override { return Find("GetBrandById", *brands, id); }
    Record<ShortClothesModel> GetClothesById(int id) const override { return Find("GetClothesById", *clothes, id); }
    Record<StyleModel> GetStyleById(int id) const override
    {
        calls.Record("GetStyleById", id);
        return nullptr;
    }
    Record<HairModel> GetHairById(int id) const override { return Find("GetHairById", *hairs, id); }
    Record<MakeupModel> GetMakeUpById(int id) const override { return Find("GetMakeUpById", *makeUps, id); }
    Record<StickerModel> GetStickerById(int id) const override { return Find("GetStickerById", *stickers, id); }
    Record<HairGroupModel> GetHairGroupModelById(int id) const override
    {
        return Find("GetHairGroupModelById", *hairGroups, id);
    }
    Record<TattooModel> GetTattooModelById(int id) const override { return Find("GetTattooModelById", *tattoos, id); }
    Record<TattooCollectionModel> GetTattooCollectionForTattooId(int id) const override
    {
        calls.Record("GetTattooCollectionForTattooId", id);
        return nullptr;
    }
    Record<TattooLocationModel> GetTattooLocationById(int id) const override
    {
        calls.Record("GetTattooLocationById", id);
        return nullptr;
    }

    // No `Add` takes a category, so a test fills this map directly, for example with
    // `Put(*categories, record)`. Change a map's contents rather than the pointer: a caller that
    // already holds the old map would not see the new one.
    std::shared_ptr<Map<CategoryModel>> categories = std::make_shared<Map<CategoryModel>>();
    std::shared_ptr<Map<BrandModel>> brands = std::make_shared<Map<BrandModel>>();
    std::shared_ptr<Map<ShortClothesModel>> clothes = std::make_shared<Map<ShortClothesModel>>();
    std::shared_ptr<Map<HairModel>> hairs = std::make_shared<Map<HairModel>>();
    std::shared_ptr<Map<HairGroupModel>> hairGroups = std::make_shared<Map<HairGroupModel>>();
    std::shared_ptr<Map<MakeupModel>> makeUps = std::make_shared<Map<MakeupModel>>();
    std::shared_ptr<Map<StickerModel>> stickers = std::make_shared<Map<StickerModel>>();
    std::shared_ptr<Map<TattooModel>> tattoos = std::make_shared<Map<TattooModel>>();
    // Mutable because the lookups are const yet have to record themselves.
    mutable CallLog calls;

private:
    template <typename T> Record<T> Find(const char* name, const Map<T>& map, int id) const
    {
        // Logged before the search, so misses appear too: with only brand 7 added,
        // `GetBrandById(8)` is logged with 8 and answers null.
        calls.Record(name, id);
        const Record<T>* record = map.TryGetValue(id);
        // `TryGetValue` gives a pointer to the stored shared pointer, or null when the id is
        // absent. Returning a copy of it keeps the record alive for the caller even if a later
        // `Put` replaces the entry.
        return record ? *record : nullptr;
    }
};

} // namespace Support::Fakes
