/*
 * Serves clothes, hairs, make-ups, stickers and tattoos by id from maps that the Add methods fill.
 * Each Add builds a minimal record with Make, stores it and returns it, and the matching lookup
 * reads it back through Find. The accessors for whole sets do not read these maps, so an added
 * record is reachable by its id alone. Lookups of the other kinds answer null for any id.
 */
#pragma once

// A catalogue of a few records for the tests of the economy (event deltas, levels, the shop):
// records are added by id, every lookup of an id not added answers null, every set the tests
// do not use is empty. Header only.

#include "Api/Cache/ICacheService.h"

#include <map>
#include <memory>

namespace Support
{

// Cache start-up succeeds without doing anything, so code that initializes the catalogue first can
// run against this fake.
class FakeCatalogue final : public Drapo::ApplicationLayer::Cache::ICacheService
{
public:
    template <typename T> using Model = std::shared_ptr<const T>;
    using ShortClothesModel = Drapo::Shared::Models::Dressup::Bidirectional::ShortClothesModel;
    using HairModel = Drapo::Shared::Models::Dressup::Bidirectional::HairModel;
    using MakeupModel = Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel;
    using StickerModel = Drapo::Shared::Models::Dressup::Bidirectional::StickerModel;
    using TattooModel = Drapo::Shared::Models::Dressup::Bidirectional::TattooModel;

    // Makes a record with default fields apart from the id and, where the model has one, the
    // price. The result is still mutable, so a test can set further fields before storing it as
    // const.
    template <typename T> static std::shared_ptr<T> Make(int id, int price = 0)
    {
        auto record = std::make_shared<T>();
        record->Id = id;
        // Models without a Price member compile too, and the price argument is then dropped
        // without notice.
        if constexpr (requires { record->Price; })
            record->Price = price;
        return record;
    }

    // The assignment yields the stored pointer, so the caller gets the very record that lookups
    // return. AddClothes(7, 250) followed by AddClothes(7) leaves one record 7, made with price 0;
    // the first survives for whoever still holds it.
    Model<ShortClothesModel> AddClothes(int id, int price = 0) { return clothes[id] = Make<ShortClothesModel>(id, price); }
    Model<HairModel> AddHair(int id, int price = 0) { return hairs[id] = Make<HairModel>(id, price); }
    Model<MakeupModel> AddMakeUp(int id, int price = 0) { return makeUps[id] = Make<MakeupModel>(id, price); }
    Model<StickerModel> AddSticker(int id, int price = 0) { return stickers[id] = Make<StickerModel>(id, price); }
    Model<TattooModel> AddTattoo(int id, int price = 0) { return tattoos[id] = Make<TattooModel>(id, price); }

    // Public, so a test can also store a record it made itself; the key is then the test's choice
    // and is not checked against Id.
    std::map<int, Model<ShortClothesModel>> clothes;
    std::map<int, Model<HairModel>> hairs;
    std::map<int, Model<MakeupModel>> makeUps;
    std::map<int, Model<StickerModel>> stickers;
    std::map<int, Model<TattooModel>> tattoos;

    Values<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel> Categories() const override { return {}; }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel> TattooCollections() const override
    {
        return {};
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel> TattooLocations() const override
    {
        return {};
    }
    Values<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel> HairGroups() const override { return {}; }
    Values<MakeupModel> MakeUps() const override { return {}; }
    Values<StickerModel> Stickers() const override { return {}; }
    Values<TattooModel> TattooModels() const override { return {}; }
    // A new empty map on each call and never null, so callers can iterate it; clothes added above
    // do not appear in it.
    std::shared_ptr<const ClothesMap> Clothes() const override { return std::make_shared<const ClothesMap>(); }
    Drapo::ApplicationLayer::Cache::FullSyncModel PreInitializeCache() override { return {}; }
    Platform::Task<> Initialize(std::shared_ptr<const Drapo::Shared::Models::Users::Responses::InitializationResponse>,
                                bool) override
    {
        // Makes this a coroutine that finishes without using its arguments.
        co_return;
    }

    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel> GetCategoryById(int) const override
    {
        return nullptr;
    }
    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::SubCategoryModel>
    GetSubCategoryById(int) const override
    {
        return nullptr;
    }
    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::ColorModel> GetColorById(int) const override
    {
        return nullptr;
    }
    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::BrandModel> GetBrandById(int) const override
    {
        return nullptr;
    }
    Model<ShortClothesModel> GetClothesById(int id) const override { return Find(clothes, id); }
    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::StyleModel> GetStyleById(int) const override
    {
        return nullptr;
    }
    Model<HairModel> GetHairById(int id) const override { return Find(hairs, id); }
    Model<MakeupModel> GetMakeUpById(int id) const override { return Find(makeUps, id); }
    Model<StickerModel> GetStickerById(int id) const override { return Find(stickers, id); }
    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel>
    GetHairGroupModelById(int) const override
    {
        return nullptr;
    }
    Model<TattooModel> GetTattooModelById(int id) const override { return Find(tattoos, id); }
    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel>
    GetTattooCollectionForTattooId(int) const override
    {
        return nullptr;
    }
    std::shared_ptr<const Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel>
    GetTattooLocationById(int) const override
    {
        return nullptr;
    }

private:
    template <typename T> static Model<T> Find(const std::map<int, Model<T>>& set, int id)
    {
        // Uses find because operator[] would insert an empty entry, and does not work on a const
        // map.
        auto it = set.find(id);
        return it == set.end() ? nullptr : it->second;
    }
};

} // namespace Support
