#pragma once

#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Balance/ExchangeRateModel.h"
#include "Drapo/Shared/Models/Balance/MerchandiseModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/BrandModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/OwnedStickerIdModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortOwnedClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/FlashSales/FlashSaleModel.h"
#include "Drapo/Shared/Models/Looks/LooksMetadata.h"
#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeMetadata.h"
#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/HolidayGiftModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StreakRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Drapo/Shared/Models/Users/Bidirectional/SynchronizationDataModel.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/IUpdateLanguageResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InstallationDataAnalyticsCollectResponse.h"
#include "Drapo/Shared/Models/Users/Responses/LudorAnalyticsCollectResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOffersResponse.h"
#include "Platform/Text/JsonRecord.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Drapo::Shared::Models::Users::Responses
{

// The reply of the client start-up: the whole start-up state of the player and the catalogue. On the
// hub it travels inside a compressed value, with the declared member names.
struct InitializationResponse final : UpdateLanguageResponseAccessors<InitializationResponse>
{
    std::vector<Dressup::Bidirectional::CategoryModel> Categories;
    std::vector<Dressup::Bidirectional::MakeupModel> Makeups;
    std::vector<Dressup::Bidirectional::HairGroupModel> HairGroups;
    std::vector<Dressup::Bidirectional::StickerModel> Stickers;
    std::vector<Dressup::Bidirectional::SkinToneResponse> SkinTones;
    std::vector<Dressup::Bidirectional::CollectionModel> Collections;
    std::vector<Dressup::Bidirectional::ColorModel> Colors;
    std::vector<Dressup::Bidirectional::StyleModel> Styles;
    Models::Balance::BalanceModel Balance;
    std::vector<Dressup::Bidirectional::ShortClothesModel> Clothes;
    std::vector<Dressup::Bidirectional::ShortOwnedClothesModel> OwnedClothesIds;
    std::vector<int> OwnedHairIds;
    std::vector<int> OwnedMakeupIds;
    std::vector<Dressup::Bidirectional::OwnedStickerIdModel> OwnedStickerIds;
    std::vector<Rewards::Responses::GiftResponse> DailyGiftInfo;
    std::vector<Rewards::Responses::UserRewardModel> NonClaimedLevelRewards;
    std::optional<std::vector<Rewards::Responses::HolidayGiftModel>> HolidayGift;
    std::vector<Dressup::Bidirectional::BrandModel> Brands;
    std::optional<Responses::InstallationDataAnalyticsCollectResponse> InstallationData;
    std::optional<Responses::LudorAnalyticsCollectResponse> LudorAnalyticsCollectResponse;
    std::vector<Models::Balance::ExchangeRateModel> ExchangeRates;
    std::vector<Models::Balance::MerchandiseModel> Merchandises;
    Rewards::Responses::AllChallengesResponse Challenges;
    std::vector<Rewards::Responses::LevelModel> Levels;
    std::optional<Looks::LooksMetadata> LooksMetadata;
    std::optional<Rewards::Responses::ChallengeMetadata> ChallengeMetadata;
    std::optional<Dressup::Bidirectional::DressupMetadata> DressupMetadata;
    std::optional<Responses::FullUserDetailsResponse> FullUserDetails;
    std::vector<Rewards::Responses::StreakRewardModel> StreaksRewards;
    Rewards::Responses::UserStreakModel UserStreak;
    Rewards::Responses::StarPassDataModel StarPassData;
    std::vector<int> OwnedTattooIds;
    std::vector<Dressup::Bidirectional::TattooCollectionModel> TattooCollections;
    std::vector<Dressup::Bidirectional::TattooLocationModel> TattooLocations;
    // The server's current checksum of its whole clothes set.
    std::optional<std::string> AllClothesHash;
    // The current hash of each other catalogue set.
    Bidirectional::SynchronizationDataModel SynchronizationData;
    Responses::InformationalPopupsResponse InformationalPopupsResponse;
    Responses::SpecialOffersResponse SpecialOffers;
    std::vector<Models::FlashSales::FlashSaleModel> FlashSales;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Categories", &InitializationResponse::Categories),
            Field("Makeups", &InitializationResponse::Makeups),
            Field("HairGroups", &InitializationResponse::HairGroups),
            Field("Stickers", &InitializationResponse::Stickers),
            Field("SkinTones", &InitializationResponse::SkinTones),
            Field("Collections", &InitializationResponse::Collections),
            Field("Colors", &InitializationResponse::Colors),
            Field("Styles", &InitializationResponse::Styles),
            Field("Balance", &InitializationResponse::Balance),
            Field("Clothes", &InitializationResponse::Clothes),
            Field("OwnedClothesIds", &InitializationResponse::OwnedClothesIds),
            Field("OwnedHairIds", &InitializationResponse::OwnedHairIds),
            Field("OwnedMakeupIds", &InitializationResponse::OwnedMakeupIds),
            Field("OwnedStickerIds", &InitializationResponse::OwnedStickerIds),
            Field("DailyGiftInfo", &InitializationResponse::DailyGiftInfo),
            Field("NonClaimedLevelRewards", &InitializationResponse::NonClaimedLevelRewards),
            Field("HolidayGift", &InitializationResponse::HolidayGift),
            Field("Brands", &InitializationResponse::Brands),
            Field("InstallationData", &InitializationResponse::InstallationData),
            Field("LudorAnalyticsCollectResponse", &InitializationResponse::LudorAnalyticsCollectResponse),
            Field("ExchangeRates", &InitializationResponse::ExchangeRates),
            Field("Merchandises", &InitializationResponse::Merchandises),
            Field("Challenges", &InitializationResponse::Challenges),
            Field("Levels", &InitializationResponse::Levels),
            Field("LooksMetadata", &InitializationResponse::LooksMetadata),
            Field("ChallengeMetadata", &InitializationResponse::ChallengeMetadata),
            Field("DressupMetadata", &InitializationResponse::DressupMetadata),
            Field("FullUserDetails", &InitializationResponse::FullUserDetails),
            Field("StreaksRewards", &InitializationResponse::StreaksRewards),
            Field("UserStreak", &InitializationResponse::UserStreak),
            Field("StarPassData", &InitializationResponse::StarPassData),
            Field("OwnedTattooIds", &InitializationResponse::OwnedTattooIds),
            Field("TattooCollections", &InitializationResponse::TattooCollections),
            Field("TattooLocations", &InitializationResponse::TattooLocations),
            Field("AllClothesHash", &InitializationResponse::AllClothesHash),
            Field("SynchronizationData", &InitializationResponse::SynchronizationData),
            Field("InformationalPopupsResponse", &InitializationResponse::InformationalPopupsResponse),
            Field("SpecialOffers", &InitializationResponse::SpecialOffers),
            Field("FlashSales", &InitializationResponse::FlashSales),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
