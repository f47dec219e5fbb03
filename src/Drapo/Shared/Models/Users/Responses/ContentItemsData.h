#pragma once

#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The items the tutorial uses.
struct ContentItemsData
{
    std::vector<Dressup::Bidirectional::MakeupModel> Makeups;
    std::vector<Dressup::Bidirectional::HairGroupModel> HairGroups;
    std::vector<Dressup::Bidirectional::StickerModel> Stickers;
    std::vector<Dressup::Bidirectional::SkinToneResponse> SkinTones;
    std::vector<Dressup::Bidirectional::ShortClothesModel> Clothes;
    std::vector<Dressup::Bidirectional::TattooCollectionModel> TattooCollections;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Makeups", &ContentItemsData::Makeups),
            Field("HairGroups", &ContentItemsData::HairGroups),
            Field("Stickers", &ContentItemsData::Stickers),
            Field("SkinTones", &ContentItemsData::SkinTones),
            Field("Clothes", &ContentItemsData::Clothes),
            Field("TattooCollections", &ContentItemsData::TattooCollections),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
