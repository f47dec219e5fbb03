/*
 * Gathers the start data of the game's services in one reply: catalogue lists, what the player
 * owns, metadata, balance, rewards and profile. It has no logic beyond JsonMembers, which pairs
 * every member with its JSON name. Two kinds of holder are used: Platform::Nullable members start
 * from Platform::EmptyValue, while std::optional members start without a value. Code that reads a
 * std::optional part has to test it first, because a default-built model has none of them.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Balance/ExchangeRateModel.h"
#include "Drapo/Shared/Models/Balance/MerchandiseModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/BrandModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/EnvironmentContentModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/OwnedStickerIdModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortOwnedClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/Looks/LooksMetadata.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeMetadata.h"
#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/HolidayGiftModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StreakRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InstallationDataAnalyticsCollectResponse.h"
#include "Drapo/Shared/Models/Users/Responses/LudorAnalyticsCollectResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOffersResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// Everything the services of the game need when the player starts in the tutorial.
struct ClientServicesDataModel
{
    // The lists from here to TattooLocations hold full descriptions, whereas the Owned lists
    // further down say which items belong to the player.
    Platform::Nullable<std::vector<Dressup::Bidirectional::CategoryModel>> Categories = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::CollectionModel>> Collections = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::ColorModel>> Colors = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::StyleModel>> Styles = Platform::EmptyValue;
    // Uses the same element type as Clothes in ContentItemsData, so code for one list can handle
    // the other's elements.
    Platform::Nullable<std::vector<Dressup::Bidirectional::ShortClothesModel>> Clothes = Platform::EmptyValue;
    Platform::Nullable<std::vector<Dressup::Bidirectional::TattooLocationModel>> TattooLocations = Platform::EmptyValue;
    // A single optional record among the lists, with no value until one is assigned.
    std::optional<Dressup::Bidirectional::EnvironmentContentModel> EnvironmentModel;
    // Hair, makeup and tattoos are owned by plain integer id, so these three lists share one
    // element type and the compiler will not notice if they are swapped.
    Platform::Nullable<std::vector<int>> OwnedHairIds = Platform::EmptyValue;
    Platform::Nullable<std::vector<int>> OwnedMakeupIds = Platform::EmptyValue;
    Platform::Nullable<std::vector<int>> OwnedTattooIds = Platform::EmptyValue;
    // Despite the name, the elements are ShortOwnedClothesModel records and not integers, so they
    // cannot be compared directly with the ids of the three lists above.
    Platform::Nullable<std::vector<Dressup::Bidirectional::ShortOwnedClothesModel>> OwnedClothesIds = Platform::EmptyValue;
    // As with the clothes, each element is a record rather than a bare integer.
    Platform::Nullable<std::vector<Dressup::Bidirectional::OwnedStickerIdModel>> OwnedStickerIds = Platform::EmptyValue;
    // Rewards:: is needed in the type, since a plain Responses:: in this namespace means
    // Users::Responses.
    std::optional<Rewards::Responses::ChallengeMetadata> ChallengeMetadata;
    // The member has the same name as its type, which is why the type is given with its namespace;
    // the same holds for ChallengeMetadata and LooksMetadata.
    std::optional<Dressup::Bidirectional::DressupMetadata> DressupMetadata;
    std::optional<Looks::LooksMetadata> LooksMetadata;
    Platform::Nullable<std::vector<Dressup::Bidirectional::BrandModel>> Brands = Platform::EmptyValue;
    // The reply counterpart, by name and type, of InstallationData in
    // TutorialInitializationRequest.
    std::optional<Responses::InstallationDataAnalyticsCollectResponse> InstallationData;
    // Responses:: keeps the type name apart from the member of the same name; dropping it would
    // make the name change meaning inside the struct.
    std::optional<Responses::LudorAnalyticsCollectResponse> LudorAnalyticsCollectResponse;
    // The type path starts at Models:: while Balance is also the name of a member of this struct.
    Platform::Nullable<std::vector<Models::Balance::ExchangeRateModel>> ExchangeRates = Platform::EmptyValue;
    Platform::Nullable<std::vector<Models::Balance::MerchandiseModel>> Merchandises = Platform::EmptyValue;
    // FullUserDetailsResponse has no default constructor, since its id and subscription flag must
    // be given. The optional lets this model be default-built without a profile, so a plain member
    // here would not compile without an initialiser.
    std::optional<Responses::FullUserDetailsResponse> FullUserDetails;
    Platform::Nullable<std::vector<Rewards::Responses::LevelModel>> Levels = Platform::EmptyValue;
    // Holds the UserRewardModel type, not the LevelModel of Levels, so the two lists are separate
    // data and not subsets of each other.
    Platform::Nullable<std::vector<Rewards::Responses::UserRewardModel>> NonClaimedLevelRewards = Platform::EmptyValue;
    // The member and its JSON name say Save, but the type is the general SpecialOffersResponse,
    // the same one that IUpdateLanguageResponse hands out through GetSpecialOffers.
    Platform::Nullable<Responses::SpecialOffersResponse> SaveSpecialOffersResponse = Platform::EmptyValue;
    // One record, not a list, yet it is held in Platform::Nullable and starts from EmptyValue like
    // the lists; StarPassData, Balance and InformationalPopupsResponse follow the same pattern.
    Platform::Nullable<Rewards::Responses::UserStreakModel> UserStreak = Platform::EmptyValue;
    Platform::Nullable<Rewards::Responses::StarPassDataModel> StarPassData = Platform::EmptyValue;
    // A list of gifts, although the name is singular.
    Platform::Nullable<std::vector<Rewards::Responses::GiftResponse>> DailyGiftInfo = Platform::EmptyValue;
    Platform::Nullable<Models::Balance::BalanceModel> Balance = Platform::EmptyValue;
    // Also a list under a singular name, and the only list here held in std::optional. It
    // therefore starts with no vector at all, and reading it without a test for a value is not
    // allowed.
    std::optional<std::vector<Rewards::Responses::HolidayGiftModel>> HolidayGift;
    Platform::Nullable<std::vector<Rewards::Responses::StreakRewardModel>> StreaksRewards = Platform::EmptyValue;
    Platform::Nullable<Responses::InformationalPopupsResponse> InformationalPopupsResponse = Platform::EmptyValue;

    // A static function rather than a static data member, because inside a function body the
    // struct is complete and its member pointers can be named.
    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The order follows the declarations above, which makes it easy to check that a new member
        // has been added in both places.
        return Members{
            Field("Categories", &ClientServicesDataModel::Categories),
            Field("Collections", &ClientServicesDataModel::Collections),
            Field("Colors", &ClientServicesDataModel::Colors),
            Field("Styles", &ClientServicesDataModel::Styles),
            Field("Clothes", &ClientServicesDataModel::Clothes),
            Field("TattooLocations", &ClientServicesDataModel::TattooLocations),
            Field("EnvironmentModel", &ClientServicesDataModel::EnvironmentModel),
            Field("OwnedHairIds", &ClientServicesDataModel::OwnedHairIds),
            Field("OwnedMakeupIds", &ClientServicesDataModel::OwnedMakeupIds),
            Field("OwnedTattooIds", &ClientServicesDataModel::OwnedTattooIds),
            Field("OwnedClothesIds", &ClientServicesDataModel::OwnedClothesIds),
            Field("OwnedStickerIds", &ClientServicesDataModel::OwnedStickerIds),
            Field("ChallengeMetadata", &ClientServicesDataModel::ChallengeMetadata),
            Field("DressupMetadata", &ClientServicesDataModel::DressupMetadata),
            Field("LooksMetadata", &ClientServicesDataModel::LooksMetadata),
            Field("Brands", &ClientServicesDataModel::Brands),
            Field("InstallationData", &ClientServicesDataModel::InstallationData),
            Field("LudorAnalyticsCollectResponse", &ClientServicesDataModel::LudorAnalyticsCollectResponse),
            Field("ExchangeRates", &ClientServicesDataModel::ExchangeRates),
            Field("Merchandises", &ClientServicesDataModel::Merchandises),
            Field("FullUserDetails", &ClientServicesDataModel::FullUserDetails),
            Field("Levels", &ClientServicesDataModel::Levels),
            Field("NonClaimedLevelRewards", &ClientServicesDataModel::NonClaimedLevelRewards),
            Field("SaveSpecialOffersResponse", &ClientServicesDataModel::SaveSpecialOffersResponse),
            Field("UserStreak", &ClientServicesDataModel::UserStreak),
            Field("StarPassData", &ClientServicesDataModel::StarPassData),
            Field("DailyGiftInfo", &ClientServicesDataModel::DailyGiftInfo),
            Field("Balance", &ClientServicesDataModel::Balance),
            Field("HolidayGift", &ClientServicesDataModel::HolidayGift),
            Field("StreaksRewards", &ClientServicesDataModel::StreaksRewards),
            Field("InformationalPopupsResponse", &ClientServicesDataModel::InformationalPopupsResponse),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
