#pragma once

#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The address formats of every image kind, composite formats with numbered placeholders. An image
// type fills them as its `DressupImageType` member name in invariant lower case ("fullfront").
struct DressupImagesUrls final
{
    // {0} clothes id, {1} image type.
    std::string ClothesImage;
    // {0} the category's `DefaultName` in lower case.
    std::string CategoryActiveImage;
    // Not filled by the client.
    std::string CategoryInactiveImage;
    // {0} hair id (colour variant), {1} image type.
    std::string HairImage;
    // {0} make-up id, {1} image type, for a make-up drawn per skin tone followed by "_" and the tone's
    // number.
    std::string MakeupImage;
    // {0} skin tone number.
    std::string SkinTone;
    // Not filled by the client.
    std::string TopUnderwear;
    // Not filled by the client.
    std::string BottomUnderwear;
    // {0} sticker id.
    std::string Sticker;
    // {0} sticker id.
    std::string StickerIcon;
    // Appended after a "/" to a partner link route; {0} item id.
    std::string DefaultShop;
    // {0} season id.
    std::string StarPassSeason;
    // {0} season id (the season's offer image).
    std::string StarPassSeasonPopup;
    // {0} tattoo id.
    std::string Tattoo;
    // {0} tattoo id.
    std::string TattooIcon;
    // {0} tattoo collection id.
    std::string TattooCollectionIcon;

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
