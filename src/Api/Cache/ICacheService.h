#pragma once

#include "Api/Cache/CatalogueMap.h"
#include "Api/Cache/FullSyncModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/BrandModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SubCategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooModel.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::ApplicationLayer::Cache
{

// The item catalogue of the dress-up game: every record that can be shown or put on the model
// and the reference data around them, filled once per boot from the start-up reply.
//
// Order of calls (the initialization service drives them): `PreInitializeCache` once per boot,
// before the start-up request is built; `Initialize` once per boot with the reply, verifying the
// dated sets only when asked (once the tutorial is over); the queries at any time. Before
// pre-initialization every set is empty; between the two the stored sets hold the device's copy
// and the sets derived from them (sub-categories, hairs, tattoos) are empty.
//
// Every lookup answers null for an id its set lacks and never fails. The sequences are live views
// of the current map objects (CatalogueValues), not copies. The records are the server's, shared
// by reference: a caller may keep them, never change them. Main thread only.
class ICacheService
{
public:
    template <typename T>
    using Values = CatalogueValues<int, T>;
    using ClothesMap = CatalogueMap<int, Shared::Models::Dressup::Bidirectional::ShortClothesModel>;

    virtual ~ICacheService() = default;

    virtual Values<Shared::Models::Dressup::Bidirectional::CategoryModel> Categories() const = 0;
    virtual Values<Shared::Models::Dressup::Bidirectional::TattooCollectionModel> TattooCollections() const = 0;
    virtual Values<Shared::Models::Dressup::Bidirectional::TattooLocationModel> TattooLocations() const = 0;
    virtual Values<Shared::Models::Dressup::Bidirectional::HairGroupModel> HairGroups() const = 0;
    virtual Values<Shared::Models::Dressup::Bidirectional::MakeupModel> MakeUps() const = 0;
    virtual Values<Shared::Models::Dressup::Bidirectional::StickerModel> Stickers() const = 0;
    virtual Values<Shared::Models::Dressup::Bidirectional::TattooModel> TattooModels() const = 0;
    // The clothes set's map object itself: a set replaced after a failed check is a new object,
    // and one taken before no longer changes.
    virtual std::shared_ptr<const ClothesMap> Clothes() const = 0;

    // Loads the stored sets and answers their save times for the start-up request.
    virtual FullSyncModel PreInitializeCache() = 0;
    // Empties the owned items, merges the reply's sets into the stored ones, verifies the seven
    // dated sets against the reply's checksums when `validate` (downloading a set whose checksum
    // differs), derives the sub-category, hair and tattoo sets, seeds the owned items and starts
    // following language changes. Fails, with the sets filled so far kept, when the reply lacks
    // a set or an owned list, holds an id twice in one list, owns a hair of an unknown group, or
    // (with `validate`) lacks its synchronization data or a download fails.
    virtual Platform::Task<> Initialize(std::shared_ptr<const Shared::Models::Users::Responses::InitializationResponse> response,
                                        bool validate) = 0;

    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> GetCategoryById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::SubCategoryModel>
    GetSubCategoryById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ColorModel> GetColorById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::BrandModel> GetBrandById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel>
    GetClothesById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StyleModel> GetStyleById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairModel> GetHairById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::MakeupModel> GetMakeUpById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel> GetStickerById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::HairGroupModel>
    GetHairGroupModelById(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooModel> GetTattooModelById(int id) const = 0;
    // The collection that lists the tattoo; none for a tattoo of no collection.
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooCollectionModel>
    GetTattooCollectionForTattooId(int id) const = 0;
    virtual std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooLocationModel>
    GetTattooLocationById(int id) const = 0;
};

} // namespace Drapo::ApplicationLayer::Cache
