/*
 * Gathers the parts of the start-up reply in one record: catalogue sets, what the player owns,
 * balance, rewards, offers and the hashes of the server's sets. It computes nothing; other code
 * fills the members, and JsonMembers pairs each with its JSON name. The Nullable members start
 * from Platform::EmptyValue, while the std::optional ones start with no value, so an optional part
 * that was not filled stays distinct from one filled with an empty value. Twelve members share
 * their names and types with UpdateLanguageResponse, and both records derive from the same
 * accessor template.
 */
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
#include "Platform/Core/Nullable.h"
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
    // The members from here to Styles also stand in UpdateLanguageResponse with the same types.
    // The base takes this struct as its template argument, so its code can reach such members by
    // name. When one is renamed or retyped, look at the other record and at the accessors as well.
    Platform::Nullable<std::vector<Dressup::Bidirectional::CategoryModel>> Categories = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::MakeupModel>> Makeups = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::HairGroupModel>> HairGroups = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::StickerModel>> Stickers = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::SkinToneResponse>> SkinTones = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::CollectionModel>> Collections = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::ColorModel>> Colors = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::StyleModel>> Styles = Platform::EmptyValue;
    // Models:: is spelled out because this member takes the name Balance. A bare Balance:: in the
    // same struct would use one name for both the namespace and the member, which C++ does not
    // allow within a class.
    Platform::Nullable<Models::Balance::BalanceModel> Balance = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::ShortClothesModel>> Clothes = Platform::EmptyValue;
    // Despite the name, the entries are ShortOwnedClothesModel records and not bare numbers, so
    // code cannot treat this list like OwnedHairIds, which is a vector of int.
    Platform::Nullable<std::vector<Dressup::Bidirectional::ShortOwnedClothesModel>> OwnedClothesIds = Platform::EmptyValue;
    // Plain ids: nothing here checks that an id occurs in HairGroups or that it is listed just
    // once.
    Platform::Nullable<std::vector<int>> OwnedHairIds = Platform::EmptyValue;
    Platform::Nullable<std::vector<int>> OwnedMakeupIds = Platform::EmptyValue;
    // Also a list of records, where hair, makeup and tattoos use plain int ids.
    Platform::Nullable<std::vector<Dressup::Bidirectional::OwnedStickerIdModel>> OwnedStickerIds = Platform::EmptyValue;
    Platform::Nullable<std::vector<Rewards::Responses::GiftResponse>> DailyGiftInfo = Platform::EmptyValue;
    Platform::Nullable<std::vector<Rewards::Responses::UserRewardModel>> NonClaimedLevelRewards = Platform::EmptyValue;
    // Has three states: no value, an empty list, and a list with gifts. A test with has_value()
    // alone is also true for the empty list, so check the size before reading the first gift.
    std::optional<std::vector<Rewards::Responses::HolidayGiftModel>> HolidayGift;
    Platform::Nullable<std::vector<Dressup::Bidirectional::BrandModel>> Brands = Platform::EmptyValue;
    // No value here differs from a value whose Matched is false: in the first case no reply was
    // set, in the second there is a reply that reports no attribution.
    std::optional<Responses::InstallationDataAnalyticsCollectResponse> InstallationData;
    // The Responses:: prefix is needed because the member has the name of its own type; it makes
    // the compiler look in the namespace and not in the struct. LooksMetadata, ChallengeMetadata,
    // DressupMetadata and InformationalPopupsResponse have the same clash and are qualified too. A
    // bare Responses:: means Users::Responses here, so the reward types need Rewards::Responses::
    // in full.
    std::optional<Responses::LudorAnalyticsCollectResponse> LudorAnalyticsCollectResponse;
    Platform::Nullable<std::vector<Models::Balance::ExchangeRateModel>> ExchangeRates = Platform::EmptyValue;
    Platform::Nullable<std::vector<Models::Balance::MerchandiseModel>> Merchandises = Platform::EmptyValue;
    Platform::Nullable<Rewards::Responses::AllChallengesResponse> Challenges = Platform::EmptyValue;
    Platform::Nullable<std::vector<Rewards::Responses::LevelModel>> Levels = Platform::EmptyValue;
    // May have no value, so test it before use; the same goes for ChallengeMetadata,
    // DressupMetadata and FullUserDetails.
    std::optional<Looks::LooksMetadata> LooksMetadata;
    std::optional<Rewards::Responses::ChallengeMetadata> ChallengeMetadata;
    std::optional<Dressup::Bidirectional::DressupMetadata> DressupMetadata;
    std::optional<Responses::FullUserDetailsResponse> FullUserDetails;
    Platform::Nullable<std::vector<Rewards::Responses::StreakRewardModel>> StreaksRewards = Platform::EmptyValue;
    Platform::Nullable<Rewards::Responses::UserStreakModel> UserStreak = Platform::EmptyValue;
    // Part of the language reply as well, with the same type, as are TattooCollections,
    // TattooLocations and SpecialOffers. A change to the type of one of these four concerns both
    // records.
    Platform::Nullable<Rewards::Responses::StarPassDataModel> StarPassData = Platform::EmptyValue;
    Platform::Nullable<std::vector<int>> OwnedTattooIds = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::TattooCollectionModel>> TattooCollections = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::TattooLocationModel>> TattooLocations = Platform::EmptyValue;
    // The server's current checksum of its whole clothes set.
    std::optional<std::string> AllClothesHash;
    // The current hash of each other catalogue set.
    Platform::Nullable<Bidirectional::SynchronizationDataModel> SynchronizationData = Platform::EmptyValue;
    Platform::Nullable<Responses::InformationalPopupsResponse> InformationalPopupsResponse = Platform::EmptyValue;
    Platform::Nullable<Responses::SpecialOffersResponse> SpecialOffers = Platform::EmptyValue;
    // Qualified with Models:: since the member shares its name with the FlashSales namespace.
    Platform::Nullable<std::vector<Models::FlashSales::FlashSaleModel>> FlashSales = Platform::EmptyValue;

    // Lists the members for the JSON code as pairs of a name and a pointer to member. It is
    // static, so no object is needed to get the list.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The entries follow the order of the declarations, which makes a gap easy to spot. A new
        // member needs its own entry, because the list is written by hand and not derived from the
        // struct. Each text equals the C++ member name; changing a text changes the JSON name,
        // while renaming only the member breaks the build at its pointer.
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
