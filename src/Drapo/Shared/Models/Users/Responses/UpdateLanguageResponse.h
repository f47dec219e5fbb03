#pragma once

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
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Drapo/Shared/Models/Users/Responses/IUpdateLanguageResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOffersResponse.h"
#include "Platform/Text/JsonRecord.h"

#include <utility>
#include <vector>

namespace Drapo::Shared::Models::Users::Responses
{

// The reply of a language change: the texts of the catalogue in the new language. Never compressed.
struct UpdateLanguageResponse final : UpdateLanguageResponseAccessors<UpdateLanguageResponse>
{
    std::vector<Dressup::Bidirectional::CategoryModel> Categories;
    std::vector<Dressup::Bidirectional::MakeupModel> Makeups;
    std::vector<Dressup::Bidirectional::HairGroupModel> HairGroups;
    std::vector<Dressup::Bidirectional::StickerModel> Stickers;
    std::vector<Dressup::Bidirectional::SkinToneResponse> SkinTones;
    std::vector<Dressup::Bidirectional::CollectionModel> Collections;
    std::vector<Dressup::Bidirectional::ColorModel> Colors;
    std::vector<Dressup::Bidirectional::StyleModel> Styles;
    std::vector<Dressup::Bidirectional::TattooCollectionModel> TattooCollections;
    std::vector<Dressup::Bidirectional::TattooLocationModel> TattooLocations;
    Rewards::Responses::StarPassDataModel StarPassData;
    Responses::SpecialOffersResponse SpecialOffers;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Categories", &UpdateLanguageResponse::Categories),
            Field("Makeups", &UpdateLanguageResponse::Makeups),
            Field("HairGroups", &UpdateLanguageResponse::HairGroups),
            Field("Stickers", &UpdateLanguageResponse::Stickers),
            Field("SkinTones", &UpdateLanguageResponse::SkinTones),
            Field("Collections", &UpdateLanguageResponse::Collections),
            Field("Colors", &UpdateLanguageResponse::Colors),
            Field("Styles", &UpdateLanguageResponse::Styles),
            Field("TattooCollections", &UpdateLanguageResponse::TattooCollections),
            Field("TattooLocations", &UpdateLanguageResponse::TattooLocations),
            Field("StarPassData", &UpdateLanguageResponse::StarPassData),
            Field("SpecialOffers", &UpdateLanguageResponse::SpecialOffers),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
