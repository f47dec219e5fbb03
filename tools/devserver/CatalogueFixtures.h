#pragma once

// The item catalogue of the local server, made by code from the shared wire records: every set
// the catalogue getters serve, each with its checksum computed by the shared checksum service,
// so that a client's cache check against this server agrees by construction. The same records
// on every run for the same size. Display names carry letters outside ASCII, as the server's
// translations do.

#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/AllClothesResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/BrandModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/UserDefaultDressupResponse.h"
#include "Drapo/Shared/Models/HashedCollection.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Platform/Core/DateTimeOffset.h"

namespace DevServer
{

struct CatalogueFixtures
{
    template <typename T>
    using Set = Drapo::Shared::Models::HashedCollection<T>;

    Set<Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel> Categories;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse> SkinTones;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::CollectionModel> Collections;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::ColorModel> Colors;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::StyleModel> Styles;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel> Makeups;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel> HairGroups;
    Set<Drapo::Shared::Models::Dressup::Bidirectional::StickerModel> Stickers;
    Set<Drapo::Shared::Models::Rewards::Responses::LevelModel> Levels;
    // The clothes set with its checksum in `Hash`.
    Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse Clothes;
    // When each set that the client keeps with a save date last changed: the start-up replies
    // carry a set's records only to a client whose copy was saved before that.
    struct SetDates
    {
        Platform::DateTimeOffset Clothes;
        Platform::DateTimeOffset Collections;
        Platform::DateTimeOffset Colors;
        Platform::DateTimeOffset Styles;
        Platform::DateTimeOffset Makeups;
        Platform::DateTimeOffset HairGroups;
        Platform::DateTimeOffset Stickers;
    };
    SetDates Dates;
    // Sets without a checksum of their own, which the start-up replies carry.
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::BrandModel> Brands;
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::TattooCollectionModel> TattooCollections;
    std::vector<Drapo::Shared::Models::Dressup::Bidirectional::TattooLocationModel> TattooLocations;

    // The catalogue with `clothesCount` clothes items (at least one).
    static CatalogueFixtures Generate(int clothesCount);
    // The remote configuration's "partners" that goes with the generated brands: the first brand
    // shows the partner dialog (texts of the server's sheet, the "Default" badge), every other
    // brand takes the "Default" entry, which opens the brand's shop at once.
    static std::string PartnersConfigJson();

    // A new player's look: the first skin tone, the first hair of the first hair group (the one a
    // new player owns) and the first make-up (also owned from the start). Zero ids where a set is
    // empty.
    Drapo::Shared::Models::Dressup::Bidirectional::UserDefaultDressupResponse DefaultDressup() const;
};

} // namespace DevServer
