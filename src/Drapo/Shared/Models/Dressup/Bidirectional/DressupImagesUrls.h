#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The address formats of every image kind, composite formats with numbered placeholders. An image
// type fills them as its `DressupImageType` member name in invariant lower case ("fullfront").
struct DressupImagesUrls final
{
    // {0} clothes id, {1} image type.
    Platform::Nullable<std::string> ClothesImage;
    // {0} the category's `DefaultName` in lower case.
    Platform::Nullable<std::string> CategoryActiveImage;
    // Not filled by the client.
    Platform::Nullable<std::string> CategoryInactiveImage;
    // {0} hair id (colour variant), {1} image type.
    Platform::Nullable<std::string> HairImage;
    // {0} make-up id, {1} image type, for a make-up drawn per skin tone followed by "_" and the tone's
    // number.
    Platform::Nullable<std::string> MakeupImage;
    // {0} skin tone number.
    Platform::Nullable<std::string> SkinTone;
    // Not filled by the client.
    Platform::Nullable<std::string> TopUnderwear;
    // Not filled by the client.
    Platform::Nullable<std::string> BottomUnderwear;
    // {0} sticker id.
    Platform::Nullable<std::string> Sticker;
    // {0} sticker id.
    Platform::Nullable<std::string> StickerIcon;
    // Appended after a "/" to a partner link route; {0} item id.
    Platform::Nullable<std::string> DefaultShop;
    // {0} season id.
    Platform::Nullable<std::string> StarPassSeason;
    // {0} season id (the season's offer image).
    Platform::Nullable<std::string> StarPassSeasonPopup;
    // {0} tattoo id.
    Platform::Nullable<std::string> Tattoo;
    // {0} tattoo id.
    Platform::Nullable<std::string> TattooIcon;
    // {0} tattoo collection id.
    Platform::Nullable<std::string> TattooCollectionIcon;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ClothesImage", &DressupImagesUrls::ClothesImage),
            Field("CategoryActiveImage", &DressupImagesUrls::CategoryActiveImage),
            Field("CategoryInactiveImage", &DressupImagesUrls::CategoryInactiveImage),
            Field("HairImage", &DressupImagesUrls::HairImage),
            Field("MakeupImage", &DressupImagesUrls::MakeupImage),
            Field("SkinTone", &DressupImagesUrls::SkinTone),
            Field("TopUnderwear", &DressupImagesUrls::TopUnderwear),
            Field("BottomUnderwear", &DressupImagesUrls::BottomUnderwear),
            Field("Sticker", &DressupImagesUrls::Sticker),
            Field("StickerIcon", &DressupImagesUrls::StickerIcon),
            Field("DefaultShop", &DressupImagesUrls::DefaultShop),
            Field("StarPassSeason", &DressupImagesUrls::StarPassSeason),
            Field("StarPassSeasonPopup", &DressupImagesUrls::StarPassSeasonPopup),
            Field("Tattoo", &DressupImagesUrls::Tattoo),
            Field("TattooIcon", &DressupImagesUrls::TattooIcon),
            Field("TattooCollectionIcon", &DressupImagesUrls::TattooCollectionIcon),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
