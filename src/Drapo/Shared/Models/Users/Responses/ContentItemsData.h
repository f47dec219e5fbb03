/*
 * Groups the appearance items of the tutorial: makeup, hair, stickers, skin tones, clothes and
 * tattoos. It is plain data with a JSON mapping. Each list starts from Platform::EmptyValue, so a
 * default-built record treats all of them alike.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The items the tutorial uses.
struct ContentItemsData
{
    Platform::Nullable<std::vector<Dressup::Bidirectional::MakeupModel>> Makeups = Platform::EmptyValue;
    // Hair comes in groups, so the elements are HairGroupModel records and not single hairs.
    Platform::Nullable<std::vector<Dressup::Bidirectional::HairGroupModel>> HairGroups = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::StickerModel>> Stickers = Platform::EmptyValue;
    // The elements are SkinToneResponse records, while UpdateUserLookRequest sends a choice as the
    // SkinTone type.
    Platform::Nullable<std::vector<Dressup::Bidirectional::SkinToneResponse>> SkinTones = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::ShortClothesModel>> Clothes = Platform::EmptyValue;
    // Tattoos come by collection here, while ClientServicesDataModel carries their locations in
    // TattooLocations.
    Platform::Nullable<std::vector<Dressup::Bidirectional::TattooCollectionModel>> TattooCollections = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The JSON names stand apart from the C++ names, so both have to be edited if a list is to
        // be renamed on both sides.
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
