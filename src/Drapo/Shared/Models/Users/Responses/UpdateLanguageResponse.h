#pragma once

#include <utility>
#include <vector>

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

namespace Drapo::Shared::Models::Users::Responses
{

// The reply of a language change: the texts of the catalogue in the new language. Never compressed.
struct UpdateLanguageResponse final : IUpdateLanguageResponse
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

    const std::vector<Dressup::Bidirectional::CategoryModel>& GetCategories() const override
    {
        return Categories;
    }
    void SetCategories(std::vector<Dressup::Bidirectional::CategoryModel> value) override
    {
        Categories = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::MakeupModel>& GetMakeups() const override { return Makeups; }
    void SetMakeups(std::vector<Dressup::Bidirectional::MakeupModel> value) override
    {
        Makeups = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::HairGroupModel>& GetHairGroups() const override
    {
        return HairGroups;
    }
    void SetHairGroups(std::vector<Dressup::Bidirectional::HairGroupModel> value) override
    {
        HairGroups = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::StickerModel>& GetStickers() const override { return Stickers; }
    void SetStickers(std::vector<Dressup::Bidirectional::StickerModel> value) override
    {
        Stickers = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::SkinToneResponse>& GetSkinTones() const override
    {
        return SkinTones;
    }
    void SetSkinTones(std::vector<Dressup::Bidirectional::SkinToneResponse> value) override
    {
        SkinTones = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::CollectionModel>& GetCollections() const override
    {
        return Collections;
    }
    void SetCollections(std::vector<Dressup::Bidirectional::CollectionModel> value) override
    {
        Collections = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::ColorModel>& GetColors() const override { return Colors; }
    void SetColors(std::vector<Dressup::Bidirectional::ColorModel> value) override
    {
        Colors = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::StyleModel>& GetStyles() const override { return Styles; }
    void SetStyles(std::vector<Dressup::Bidirectional::StyleModel> value) override
    {
        Styles = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::TattooCollectionModel>& GetTattooCollections() const override
    {
        return TattooCollections;
    }
    void SetTattooCollections(std::vector<Dressup::Bidirectional::TattooCollectionModel> value) override
    {
        TattooCollections = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::TattooLocationModel>& GetTattooLocations() const override
    {
        return TattooLocations;
    }
    void SetTattooLocations(std::vector<Dressup::Bidirectional::TattooLocationModel> value) override
    {
        TattooLocations = std::move(value);
    }
    const Rewards::Responses::StarPassDataModel& GetStarPassData() const override { return StarPassData; }
    void SetStarPassData(Rewards::Responses::StarPassDataModel value) override
    {
        StarPassData = std::move(value);
    }
    const Responses::SpecialOffersResponse& GetSpecialOffers() const override { return SpecialOffers; }
    void SetSpecialOffers(Responses::SpecialOffersResponse value) override
    {
        SpecialOffers = std::move(value);
    }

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
