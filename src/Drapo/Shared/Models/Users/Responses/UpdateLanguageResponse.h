/*
 * Carries the catalogue sets, the star pass data and the special offers again after a change of
 * language. Its twelve members all occur in InitializationResponse with the same names and types,
 * and both records derive from UpdateLanguageResponseAccessors with themselves as the argument, so
 * one template serves either reply. Parts such as Balance, Clothes and the owned ids have no
 * member here.
 */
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
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

#include <utility>
#include <vector>

namespace Drapo::Shared::Models::Users::Responses
{

// The reply of a language change: the texts of the catalogue in the new language. Never compressed.
struct UpdateLanguageResponse final : UpdateLanguageResponseAccessors<UpdateLanguageResponse>
{
    // Starts from EmptyValue like every other member of this record; there are no std::optional
    // members. The starting value alone therefore does not tell whether a set was never filled or
    // was filled with that same value.
    Platform::Nullable<std::vector<Dressup::Bidirectional::CategoryModel>> Categories = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::MakeupModel>> Makeups = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::HairGroupModel>> HairGroups = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::StickerModel>> Stickers = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::SkinToneResponse>> SkinTones = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::CollectionModel>> Collections = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::ColorModel>> Colors = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::StyleModel>> Styles = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::TattooCollectionModel>> TattooCollections = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::TattooLocationModel>> TattooLocations = Platform::EmptyValue;
    Platform::Nullable<Rewards::Responses::StarPassDataModel> StarPassData = Platform::EmptyValue;
    Platform::Nullable<Responses::SpecialOffersResponse> SpecialOffers = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // For the shared members the JSON names are the same as in InitializationResponse. Keep
        // the two lists in step: a name changed here alone would make one catalogue set travel
        // under two names. A member added to the struct is not in the list until it gets an entry
        // of its own.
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
