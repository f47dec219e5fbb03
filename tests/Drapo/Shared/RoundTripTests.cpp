// Every wire record, read from a sample that sets each of its members and written back, in both
// dialects (see RecordSamples.h).

#include "RecordSamples.h"

#include "Drapo/Shared/Models/Account/Requests/AccountDeletedRequest.h"
#include "Drapo/Shared/Models/Account/Requests/CreateNewAccountRequest.h"
#include "Drapo/Shared/Models/Account/Requests/FirebaseTokenRequest.h"
#include "Drapo/Shared/Models/Account/Requests/FirebaseTokenWithDeviceTypeRequest.h"
#include "Drapo/Shared/Models/Account/Responses/AccountAccessTokenResponse.h"
#include "Drapo/Shared/Models/Account/Responses/AccountDeletedResponse.h"
#include "Drapo/Shared/Models/Account/Responses/ConnectedSignInProvidersResponse.h"
#include "Drapo/Shared/Models/Account/Responses/NullableAccessTokenResponse.h"
#include "Drapo/Shared/Models/Account/Responses/ProgressConnectedToFirebaseResponse.h"
#include "Drapo/Shared/Models/Account/Responses/SaveProgressToFirebaseResponse.h"
#include "Drapo/Shared/Models/Badges/BadgesDataResponse.h"
#include "Drapo/Shared/Models/Badges/BadgesMetadataResponse.h"
#include "Drapo/Shared/Models/Badges/PinBadgeRequest.h"
#include "Drapo/Shared/Models/Badges/UserBadgesDataBaseResponse.h"
#include "Drapo/Shared/Models/Badges/UserBadgesDataRequest.h"
#include "Drapo/Shared/Models/Badges/UserBadgesDataResponse.h"
#include "Drapo/Shared/Models/Badges/ViewBadgeRequest.h"
#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Balance/BuyMerchandiseRequest.h"
#include "Drapo/Shared/Models/Balance/ExchangeRateModel.h"
#include "Drapo/Shared/Models/Balance/ExchangeRequest.h"
#include "Drapo/Shared/Models/Balance/MerchandisesResponse.h"
#include "Drapo/Shared/Models/Common/Requests/UploadImageModel.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnClothesRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnDressupRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnHairRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnMakeupRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnStickerRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnTattooRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/RenewClothesRequest.h"
#include "Drapo/Shared/Models/Looks/LooksMetadata.h"
#include "Drapo/Shared/Models/Looks/UserLookResponse.h"
#include "Drapo/Shared/Models/Rewards/Requests/AllChallengesRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimChallengeRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimDailyGiftAfterSubscriptionRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimHolidayGiftRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimLevelRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimStarPassRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimStreakRewardRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"
#include "Drapo/Shared/Models/Rewards/Requests/UploadLookModel.h"
#include "Drapo/Shared/Models/Rewards/Requests/UploadLookRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ViewUserChallengeRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ViewedChallengesRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/VotingRequest.h"
#include "Drapo/Shared/Models/Doomsday/AccessTokenValidationFailure.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/AffectingLayersRange.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/AllClothesResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/BrandModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ClothesFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/EnvironmentContentModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/OwnedStickerIdModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortOwnedClothesModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerFilterModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/UserDefaultDressupResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupMetadata.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/DressupOffsets.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/Events/AcceptStarPassSeasonEvent.h"
#include "Drapo/Shared/Models/Events/ClaimDailyGiftResponse.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Events/PostVotingEvents.h"
#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Drapo/Shared/Models/Events/UserNameUpdateEvent.h"
#include "Drapo/Shared/Models/FlashSales/FlashSaleModel.h"
#include "Drapo/Shared/Models/HashedCollection.h"
#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeMetadata.h"
#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/LabelColorsResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/SeasonNameModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/ViewedChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/DailyGiftResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/HolidayGiftModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelUpdateEvent.h"
#include "Drapo/Shared/Models/Rewards/Responses/StreakRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Drapo/Shared/Models/Storage/DeleteFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageResponse.h"
#include "Drapo/Shared/Models/Storage/SaveToStorageRequest.h"
#include "Drapo/Shared/Models/Users/Bidirectional/SynchronizationDataModel.h"
#include "Drapo/Shared/Models/Users/Responses/ClientServicesDataModel.h"
#include "Drapo/Shared/Models/Users/Responses/ContentItemsData.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialData.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialInitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"
#include "Drapo/Shared/Models/Users/Responses/AccessTokenResponse.h"
#include "Drapo/Shared/Models/Users/Responses/ActualSpecialOfferModel.h"
#include "Drapo/Shared/Models/Users/Responses/FirebaseLinkResponse.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupMetadata.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupModel.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupPageModel.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InstallationDataAnalyticsCollectResponse.h"
#include "Drapo/Shared/Models/Users/Responses/LabelColorModel.h"
#include "Drapo/Shared/Models/Users/Responses/LastHardUpdateDateTimeResponse.h"
#include "Drapo/Shared/Models/Users/Responses/LudorAnalyticsCollectResponse.h"
#include "Drapo/Shared/Models/Users/Responses/NetworkInformationModel.h"
#include "Drapo/Shared/Models/Users/Responses/OnboardingStatusResponse.h"
#include "Drapo/Shared/Models/Users/Responses/RepairStreakModel.h"
#include "Drapo/Shared/Models/Users/Responses/ShortUserLookModel.h"
#include "Drapo/Shared/Models/Users/Responses/ShortUserLooksResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOfferConfigResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOfferViewResponse.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOffersResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UserDetailsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UserRegisteredResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UserRegistrationResult.h"
#include "Drapo/Shared/Models/Users/Responses/UtcTimeResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UtmParameters.h"
#include "Drapo/Shared/Models/Users/NotUsed/AppsFlyerAttributionParameters.h"
#include "Drapo/Shared/Models/Users/NotUsed/FirebaseUserDetailsModel.h"
#include "Drapo/Shared/Models/Users/NotUsed/UserOfferStatusModel.h"
#include "Drapo/Shared/Models/Users/Requests/AccessTokenRequest.h"
#include "Drapo/Shared/Models/Users/Requests/AnalyticsEventModel.h"
#include "Drapo/Shared/Models/Users/Requests/AnonymousLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/CollectEventsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseLinkRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseRegistrationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseUserDetailsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FullUserDetailsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/GetSpecialOfferRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InformationalPopupsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InstallationDataAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Requests/LudorAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Requests/OneTimeOfferModel.h"
#include "Drapo/Shared/Models/Users/Requests/RecoverableFacebookLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SaveOnboardingRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SaveSpecialOffersRequest.h"
#include "Drapo/Shared/Models/Users/Requests/ShortUserLooksRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SpecialOfferConfigModel.h"
#include "Drapo/Shared/Models/Users/Requests/TutorialInitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdatePushTokenRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLanguageRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLookRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserNameRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UserDetailsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UserRegisteredRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UserRegistrationRequest.h"

using namespace Drapo::Shared::Models;

// The balance list is written as the list it stores.
template <>
struct Samples::SampleOf<Events::BalanceUpdateList>
{
    // Runs each listed record through the sampler of RecordSamples.h: a text is built from the
    // member list, read, written, searched for every sampled value, then read and written once
    // more. Generator::Value tries a type's own SampleOf before its other branches, so the two
    // given here must stand ahead of the tests that need them. The tests only name types, grouped
    // by area, and share no state, as every sample comes from a new Generator. The balance list
    // passes straight to the vector branch, which makes an array of one event.
    static void Write(Generator& generator) { generator.Value<std::vector<Events::BalanceUpdateEvent>>(); }
};

// An entry's `Id` and `IsDraft` are its challenge's, so its samples always carry one (an entry
// whose challenge arrived null has its own test).
template <>
struct Samples::SampleOf<Rewards::Responses::UserChallengeResponse>
{
    // Writes the entry's object by hand. Challenge is sampled as a plain ChallengeModel, not as a
    // Nullable, so neither null mode can remove it, while nullable members inside it still take
    // their turn at being null.
    static void Write(Generator& generator)
    {
        generator.Writer().BeginObject();
        // Generator::Member picks the spelling, giving Challenge in one dialect and challenge in
        // the other. The names here must match the record's own, since the check looks each of
        // them up in the written text.
        generator.Member("Challenge");
        generator.Value<Rewards::Responses::ChallengeModel>();
        generator.Member("Result");
        // std::optional has no turn at being null in the generator, which samples the inner type
        // directly. Result and SeasonName are therefore present in all three null modes, and only
        // Nullable members within them become null.
        generator.Value<std::optional<Rewards::Responses::UserChallengeResultModel>>();
        generator.Member("SeasonName");
        generator.Value<std::optional<Rewards::Responses::SeasonNameModel>>();
        generator.Member("IsDraft");
        // Value<bool> writes true, just as it does for a bool inside the challenge, so the two
        // agree. This matters because the flag written back is the challenge's.
        generator.Value<bool>();
        // The entry's Id is not part of the sample. Members that a sample lacks are not looked for
        // in the written text.
        generator.Writer().EndObject();
    }
};

namespace
{

// Each listed type gets six samples: no nulls, odd ones null and even ones null, each in both
// dialects. The types are taken from left to right. A new wire record is covered once it is named
// in one of these lists and its header is included above.
TEST(RoundTrip, WireConventionAndSmallRecords)
{
    // The counter starts anew for every sample and its first value is 1, so no sampled integer is
    // 0. An integer member that the reader skips and leaves at 0 therefore shows up as a
    // difference.
    Samples::ExpectRoundTrips<Users::Requests::RequestBase,
                              Users::Bidirectional::HashDateModel,
                              Users::Bidirectional::SynchronizationDataModel>();
    // Samples in both dialects are read by the same Deserialize call without options, so the
    // reader has to accept a member's name in either spelling. The options steer only the writing.
    Samples::ExpectRoundTrips<Balance::BalanceModel,
                              Balance::ExchangeRateModel,
                              Balance::MerchandiseModel,
                              Balance::MerchandisesResponse,
                              Balance::ExchangeRequest,
                              Balance::ExchangeModel,
                              Balance::BuyMerchandiseRequest>();
    // A sample that throws while being read or written fails an ASSERT, which leaves only the
    // function for that one type: its remaining samples are dropped, but the types after it still
    // run. The trace names the type, the dialect and the null mode, which tells the entries of a
    // long list apart.
    Samples::ExpectRoundTrips<Account::Requests::AccountDeletedRequest,
                              Account::Requests::CreateNewAccountRequest,
                              Account::Requests::FirebaseTokenRequest,
                              Account::Requests::FirebaseTokenWithDeviceTypeRequest,
                              Account::Responses::AccountAccessTokenResponse,
                              Account::Responses::NullableAccessTokenResponse,
                              Account::Responses::AccountDeletedResponse,
                              Account::Responses::ProgressConnectedToFirebaseResponse,
                              Account::Responses::SaveProgressToFirebaseResponse,
                              Account::Responses::ConnectedSignInProvidersResponse>();
    // String members get s plus the counter, such as s1 and s2. If a constructor takes two strings
    // in the wrong order, they come back exchanged, and the check reports each with its path from
    // the root $.
    Samples::ExpectRoundTrips<Doomsday::AccessTokenValidationFailure,
                              Storage::SaveToStorageRequest,
                              Storage::LoadFromStorageRequest,
                              Storage::DeleteFromStorageRequest,
                              Storage::LoadFromStorageResponse,
                              FlashSales::FlashSaleModel>();
    // A record that also occurs inside another one is worth listing for itself: a failure then
    // appears under its own type name and not only as a path within the larger record.
    Samples::ExpectRoundTrips<Badges::BadgesCollectionModel,
                              Badges::BadgesDataResponse,
                              Badges::BadgesMetadataResponse,
                              Badges::UserBadgesBaseResponse,
                              Badges::UserBadgesResponse,
                              Badges::UserBadgesDataBaseResponse,
                              Badges::UserBadgesDataResponse,
                              Badges::PinBadgeRequest,
                              Badges::UserBadgesDataRequest,
                              Badges::ViewBadgeRequest>();
}

TEST(RoundTrip, DressupRenderingMetadata)
{
    using namespace Dressup::Bidirectional;
    // Nulls are dealt out by one count per sample, raised at each Nullable that is met. With three
    // of them side by side and nothing nullable inside, the odd sample nulls the first and the
    // third, the even sample the second.
    Samples::ExpectRoundTrips<DressupMetadata,
                              DressupImagesUrls,
                              DressupPositioning,
                              DressupOffsets,
                              AffectingLayersRange,
                              Coordinates2D,
                              Coordinates3D,
                              StickersMetadata,
                              StickerLocationMetadata,
                              UnderwearMetadata,
                              TattooLocationModel>();
}

TEST(RoundTrip, CatalogueItems)
{
    using namespace Dressup::Bidirectional;
    // A sampled list holds exactly one element, and the check compares array lengths before the
    // elements, so a reader that drops or doubles an element fails.
    Samples::ExpectRoundTrips<ShortClothesModel,
                              HairGroupModel,
                              HairModel,
                              MakeupModel,
                              StickerModel,
                              TattooCollectionModel,
                              TattooModel,
                              SkinToneResponse,
                              CategoryModel,
                              SubCategoryModel,
                              BrandModel,
                              CollectionModel,
                              ColorModel,
                              StyleModel,
                              AllClothesResponse>();
    // Nothing beneath a nulled member is visited, so nullable members inside it do not raise the
    // count, and the turn of those that follow can shift. Adding one nullable member may therefore
    // change which later ones a given sample nulls.
    Samples::ExpectRoundTrips<ShortOwnedClothesModel,
                              OwnedStickerIdModel,
                              UserDefaultDressupResponse,
                              EnvironmentContentModel,
                              ContentIds,
                              ClothesFilterModel,
                              HairFilterModel,
                              StickerFilterModel>();
    // HashedCollection is a separate type for each element type, so each of these is compiled and
    // checked apart. The one for levels is listed with the reward records.
    Samples::ExpectRoundTrips<HashedCollection<CategoryModel>,
                              HashedCollection<SkinToneResponse>,
                              HashedCollection<StickerModel>>();
}

TEST(RoundTrip, LookClosetAndSubmissionRecords)
{
    // An enum value is sampled as a number, taken from the first entry whose bits are not 0, so
    // that it differs from a member left at 0. An enum that serves as a map key is written by the
    // entry's name instead.
    Samples::ExpectRoundTrips<Looks::LookClothes,
                              Looks::UserLookResponse,
                              Looks::LooksMetadata,
                              Common::Requests::UploadImageModel>();
    using namespace Dressup::Requests;
    // Samples follow JsonMembers(), so a member added to a request's list joins its samples
    // without a change here. If Value has no branch for the member's type, the static_assert stops
    // the build until that type gets a SampleOf.
    Samples::ExpectRoundTrips<OwnClothesRequest,
                              OwnDressupRequest,
                              OwnHairRequest,
                              OwnMakeupRequest,
                              OwnStickerRequest,
                              OwnTattooRequest,
                              RenewClothesRequest>();
    using namespace Rewards::Requests;
    // The directive for Dressup::Requests is still in force here and adds to the one for
    // Rewards::Requests. A name declared in both namespaces would be ambiguous in this list and
    // would need its namespace written out.
    Samples::ExpectRoundTrips<AllChallengesRequest,
                              ViewedChallengesRequest,
                              ViewUserChallengeRequest,
                              SubmitChallengeLookModel,
                              UploadLookModel,
                              UploadLookRequest,
                              ClaimChallengeRewardsRequest,
                              ClaimLevelRewardsRequest,
                              ClaimStarPassRewardsRequest,
                              ClaimStreakRewardRequest,
                              ClaimDailyGiftAfterSubscriptionRequest,
                              ClaimHolidayGiftRequest,
                              VotingRequest,
                              VotingPairRequest>();
}

TEST(RoundTrip, RewardLevelAndStreakRecords)
{
    using namespace Rewards::Responses;
    // Without nulls, LevelModel gets Id 1, Threshold 2 and one level reward with Id 3, RewardId 4,
    // Obsolete true and a Reward whose Id is 5. As 1 and 2 differ, a constructor that swapped Id
    // and Threshold would be noticed. StreakModel gets StreakLevel 1 and a date on 3 January 2024,
    // the day coming from 2 % 28 + 1.
    Samples::ExpectRoundTrips<RewardModel,
                              UserRewardModel,
                              LevelModel,
                              LevelRewardModel,
                              LevelUpdateEvent,
                              StreakRewardModel,
                              StreakModel,
                              UserStreakModel,
                              HashedCollection<LevelModel>>();
    // Computed members and those marked NotWritten are left out of a sample, since they are not
    // expected to return from it. The check runs from the sample to the output, so further members
    // in the output do not fail it.
    Samples::ExpectRoundTrips<StarPassDataModel,
                              StarPassSeasonModel,
                              StarPassSeasonLevelModel,
                              StarPassSeasonLevelRewardModel,
                              GiftResponse,
                              DailyGiftResponse,
                              HolidayGiftModel,
                              GetVotingResponse,
                              VotingPairResponse>();
}

TEST(RoundTrip, PlayerRequests)
{
    using namespace Users::Requests;
    // The parameter keys of AnalyticsEventModel change with the dialect when written, as Level
    // becomes level. A sampled key is key plus a number, for example key3, which camel casing
    // leaves alone, so the lookup finds it again in both dialects.
    Samples::ExpectRoundTrips<AccessTokenRequest,
                              AnalyticsEventModel,
                              AnonymousLoginRequest,
                              CollectEventsRequest,
                              FirebaseLinkRequest,
                              FirebaseLoginRequest,
                              FirebaseRegistrationRequest,
                              FirebaseUserDetailsRequest>();
    // InitializationRequest carries a Guid as its correlation identifier. A sampled Guid ends in
    // 10 + n % 90, which stays within 10 and 99: n = 1 gives 11 and n = 90 gives 10. The ending
    // always has two digits, so the text keeps the 36 characters that Guid::Parse is given.
    Samples::ExpectRoundTrips<FullUserDetailsRequest,
                              GetSpecialOfferRequest,
                              InformationalPopupsRequest,
                              InitializationRequest,
                              InstallationDataAnalyticsCollectRequest,
                              LudorAnalyticsCollectRequest,
                              OneTimeOfferModel,
                              RecoverableFacebookLoginRequest>();
    // SpecialOfferConfigModel holds a decimal and a duration. A sampled decimal ends in .25, and a
    // sampled duration is 1 hour, 2 minutes and n % 60 seconds, so rounding to whole numbers or
    // hours would show. SaveSpecialOffersRequest holds the same record in a list, where its values
    // come from the same running counter.
    Samples::ExpectRoundTrips<SaveOnboardingRequest,
                              SaveSpecialOffersRequest,
                              ShortUserLooksRequest,
                              SpecialOfferConfigModel,
                              TutorialInitializationRequest,
                              UpdatePushTokenRequest,
                              UpdateUserLanguageRequest,
                              UpdateUserLookRequest>();
    // The lookup by name ignores the order of members. The second round does not: it reads the
    // written text again and expects the identical text, which also covers members that the sample
    // did not hold.
    Samples::ExpectRoundTrips<UpdateUserNameRequest,
                              UserDetailsRequest,
                              UserRegisteredRequest,
                              UserRegistrationRequest>();
}

TEST(RoundTrip, PlayerNewsAndOfferReplies)
{
    using namespace Users::Responses;
    using namespace Users;
    // The names of AccessTokenResponse, such as access_token, already start in lower case, so
    // camel casing keeps them and both dialects give the same sample. FullUserDetailsResponse
    // takes ProfileId and HasSubscription through its constructor, so the samples exercise that
    // path as well as the plain members.
    Samples::ExpectRoundTrips<AccessTokenResponse,
                              ActualSpecialOfferModel,
                              FirebaseLinkResponse,
                              FullUserDetailsResponse,
                              InformationalPopupMetadata,
                              InformationalPopupModel,
                              InformationalPopupPageModel,
                              InformationalPopupsResponse>();
    // Sampled dates carry the offset +02:00, so a reader or writer that turned them into UTC would
    // give another text and fail. The day is n % 28 + 1, which lies between 1 and 28 and so exists
    // for every n.
    Samples::ExpectRoundTrips<InstallationDataAnalyticsCollectResponse,
                              LabelColorModel,
                              LastHardUpdateDateTimeResponse,
                              LudorAnalyticsCollectResponse,
                              NetworkInformationModel,
                              OnboardingStatusResponse,
                              RepairStreakModel,
                              ShortUserLookModel>();
    // SpecialOffersResponse starts with a float, sampled as 1 + 0.5 = 1.5, followed by
    // ChallengesSteps with 2. Halves of such small numbers are exact in float and double alike, so
    // the values can be compared as text without a tolerance.
    Samples::ExpectRoundTrips<ShortUserLooksResponse,
                              SpecialOfferConfigResponse,
                              SpecialOfferViewResponse,
                              SpecialOffersResponse,
                              UserDetailsResponse,
                              UserRegisteredResponse,
                              UserRegistrationResult,
                              UtcTimeResponse>();
    Samples::ExpectRoundTrips<UtmParameters>();
    // The namespace NotUsed is reached through the directive for Users above. The first record
    // writes its member under the fixed name sid, so without nulls both dialects give
    // {"sid":"s1"}.
    Samples::ExpectRoundTrips<NotUsed::AppsFlyerAttributionParameters,
                              NotUsed::FirebaseUserDetailsModel,
                              NotUsed::UserOfferStatusModel>();
}

TEST(RoundTrip, ChallengeRecords)
{
    using namespace Rewards::Responses;
    // UserChallengeResponse uses the SampleOf given above. The same sample is taken wherever a
    // record holds such an entry, also inside a list or an optional, because Value asks for a
    // SampleOf again at each level.
    Samples::ExpectRoundTrips<ChallengeModel,
                              ChallengeRewardModel,
                              ChallengeRequirementModel,
                              ChallengeMetadata,
                              UserChallengeResponse,
                              UserChallengeResultModel,
                              RelatedUserChallengeResult,
                              SeasonNameModel,
                              AllChallengesResponse,
                              ViewedChallengesResponse,
                              LabelColorsResponse>();
}

TEST(RoundTrip, ServerEventDeltas)
{
    using namespace Events;
    // BalanceUpdateList is not named here; its SampleOf applies when Value meets a member of that
    // type. BalanceUpdateEvent is listed for itself, so its members are also checked outside the
    // array.
    Samples::ExpectRoundTrips<DrapoEvents,
                              BalanceUpdateEvent,
                              WardrobeCostUpdateEvent,
                              WornStatusEvent,
                              ItemAmount,
                              UsedStickerEvent,
                              UserNameUpdateEvent,
                              PostVotingEvents,
                              SubmitChallengeLookEvents,
                              ClaimDailyGiftResponse,
                              AcceptStarPassSeasonEvent>();
}

TEST(RoundTrip, StartUpReplies)
{
    using namespace Users::Responses;
    // The counter and the count of nullable members run on through nested records and do not
    // restart inside them. After 97 the counter returns to 1, since 97 % 97 + 1 = 1, so in a reply
    // with more values than that, numbers far apart can be equal while neighbours still differ.
    Samples::ExpectRoundTrips<ContentItemsData,
                              TutorialData,
                              ClientServicesDataModel,
                              TutorialInitializationResponse,
                              InitializationResponse,
                              UpdateLanguageResponse>();
}

} // namespace
