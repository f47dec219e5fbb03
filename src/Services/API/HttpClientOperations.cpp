// The REST client's operations of the contracts after the challenges (the first ones are with the
// connection side in HttpClient.cpp), in a file of their own so that the two compile in parallel.

#include "Drapo/Shared/Models/Rewards/Requests/ClaimHolidayGiftRequest.h"
#include "Services/API/ApiService.h"
#include "Services/API/Detail/RestCalls.h"
#include "Services/API/HttpClient.h"

namespace Drapo::ApplicationLayer::API
{

namespace Models = Shared::Models;
using Detail::Dropped;
using Detail::Query;
using Detail::Then;
using Platform::Task;
using Platform::Text::Json::Serialize;

namespace
{

// Gives a plain reply the compressed type that some contracts promise. It is passed to Then as a
// function, with T spelled out, and takes its argument by value so that the reply can be moved
// through instead of copied.
template <typename T> Models::Compressed<T> Wrapped(T value)
{
    return Models::Compressed<T>(std::move(value));
}

} // namespace

// IServerCloset

Task<Models::Events::DrapoEvents>
HttpClient::OwnDressup(std::optional<Models::Dressup::Requests::OwnDressupRequest> request)
{
    // The whole request goes out as JSON, as it does for tattoos, stickers and renewals; clothes,
    // hair and makeup send just an id in the query. The two forms are not interchangeable, because
    // the path and the place of the data together make up the server's interface.
    return _api->PostJson<Models::Events::DrapoEvents>("/api/closet/OwnDressup", request);
}

Task<Models::Events::DrapoEvents>
HttpClient::OwnClothes(std::optional<Models::Dressup::Requests::OwnClothesRequest> request)
{
    // An absent request is not refused here: it becomes a default-constructed one, and its default
    // id is sent. OwnHair and OwnMakeup behave alike, so a caller that means a particular item has
    // to supply the request.
    auto sent = request.value_or(Models::Dressup::Requests::OwnClothesRequest());
    return _api->PostWithQuery<Models::Events::DrapoEvents>("/api/closet/OwnClothes",
                                                            Query("?clothesId={0}", sent.ClothesId));
}

Task<Models::Events::DrapoEvents>
HttpClient::OwnHair(std::optional<Models::Dressup::Requests::OwnHairRequest> request)
{
    auto sent = request.value_or(Models::Dressup::Requests::OwnHairRequest());
    return _api->PostWithQuery<Models::Events::DrapoEvents>("/api/closet/OwnHair",
                                                            Query("?hairId={0}", sent.HairId));
}

Task<Models::Events::DrapoEvents>
HttpClient::OwnMakeup(std::optional<Models::Dressup::Requests::OwnMakeupRequest> request)
{
    auto sent = request.value_or(Models::Dressup::Requests::OwnMakeupRequest());
    return _api->PostWithQuery<Models::Events::DrapoEvents>("/api/closet/OwnMakeup",
                                                            Query("?makeupId={0}", sent.MakeupId));
}

Task<Models::Events::DrapoEvents>
HttpClient::OwnTattoos(std::optional<Models::Dressup::Requests::OwnTattooRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/closet/OwnTattoos", request);
}

Task<Models::Events::DrapoEvents>
HttpClient::OwnSticker(std::optional<Models::Dressup::Requests::OwnStickerRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/closet/OwnSticker", request);
}

Task<Models::Events::DrapoEvents>
HttpClient::RenewClothes(std::optional<Models::Dressup::Requests::RenewClothesRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/closet/RenewClothes", request);
}

// IServerDailyGifts

Task<Models::Rewards::Responses::DailyGiftResponse> HttpClient::GetDailyGift()
{
    using List = Platform::Nullable<std::vector<Models::Rewards::Responses::GiftResponse>>;
    // The reply is the list alone, while the contract wants an object around it, so Then builds
    // that object when the list arrives. A failed request skips the lambda, because Then's
    // co_await throws first.
    return Then<Models::Rewards::Responses::DailyGiftResponse>(
        _api->Get<List>("/api/Rewards/dailyGiftInfo", "", ""),
        [](List gifts)
        {
            Models::Rewards::Responses::DailyGiftResponse response;
            // Null and empty stay distinct up to this point: no empty list is put in place of a
            // null one.
            response.Gifts = std::move(gifts);
            return response;
        });
}

Task<Models::Events::ClaimDailyGiftResponse> HttpClient::ClaimDailyGift()
{
    // The explicit FormContent sends a form without fields. ClaimHolidayGift calls the same Post
    // with a JSON text instead, so the argument's type decides what kind of body is sent.
    return _api->Post<Models::Events::ClaimDailyGiftResponse>("/api/Rewards/dailyGift",
                                                              ApiService::FormContent());
}

Task<Models::Events::DrapoEvents> HttpClient::ClaimDailyGiftAfterSubscription(
    std::optional<Models::Rewards::Requests::ClaimDailyGiftAfterSubscriptionRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/Rewards/dailyGiftAfterSubscription", request);
}

// IServerDoomsday

Task<> HttpClient::RegisterAccessTokenValidationFailure(
    std::optional<Models::Doomsday::AccessTokenValidationFailure> request)
{
    // Called without a result type, PostJson already gives a task without a value, so Dropped is
    // not needed as it is in CollectEvents.
    return _api->PostJson("/api/doomsday/accesstoken", request);
}

// IServerHolidayGifts

Task<Models::Events::DrapoEvents> HttpClient::ClaimHolidayGift()
{
    using List = Platform::Nullable<std::vector<Models::Events::BalanceUpdateEvent>>;
    // The method takes no argument, yet the endpoint is sent a JSON body, so a default-constructed
    // request is serialized for it. Only balance updates come back, and they are placed into the
    // wider event set that the contract returns.
    return Then<Models::Events::DrapoEvents>(
        _api->Post<List>("/api/HolidayGifts/ClaimHolidayGift",
                         Serialize(Models::Rewards::Requests::ClaimHolidayGiftRequest())),
        [](List updates)
        {
            Models::Events::DrapoEvents events;
            // ToOptional carries a null list over as an absent one. The other members of `events`
            // keep their defaults, so a caller finds nothing but balance updates here.
            events.BalanceUpdates = Models::Events::BalanceUpdateList(updates.ToOptional());
            return events;
        });
}

// IServerInitialization

Task<Models::Compressed<Models::Users::Responses::InitializationResponse>>
HttpClient::InitializeClient(std::optional<Models::Users::Requests::InitializationRequest> request)
{
    using Plain = Models::Users::Responses::InitializationResponse;
    // The server is asked for the plain model, and Wrapped makes the compressed type on this side
    // after the reply has been read. PostJsonWithAttempts gets true as its last argument here and
    // in InitializeTutorial, but false in the registration and login calls; keep that difference
    // when copying a call.
    return Then<Models::Compressed<Plain>>(
        _api->PostJsonWithAttempts<Plain>("/api/Initialization", request, true), Wrapped<Plain>);
}

Task<Models::Compressed<Models::Users::Responses::TutorialInitializationResponse>>
HttpClient::InitializeTutorial(std::optional<Models::Users::Requests::TutorialInitializationRequest> request)
{
    using Plain = Models::Users::Responses::TutorialInitializationResponse;
    // Works as InitializeClient does, with its own path and model. `Plain` has to name the same
    // type in the request and in Wrapped, since Then passes the one's result straight to the
    // other.
    return Then<Models::Compressed<Plain>>(
        _api->PostJsonWithAttempts<Plain>("/api/Initialization/TutorialInitialization", request, true),
        Wrapped<Plain>);
}

Task<Models::Users::Responses::UpdateLanguageResponse>
HttpClient::UpdateLanguage(std::optional<Models::Users::Requests::UpdateUserLanguageRequest> request)
{
    // Sends the language to the server only. It does not call SetLanguage, which changes the
    // language held by the service, so a caller that wants both has to make both calls.
    return _api->Put<Models::Users::Responses::UpdateLanguageResponse>("/api/users/updateUserLanguage",
                                                                       Serialize(request));
}

Task<Models::Looks::LooksMetadata> HttpClient::GetLooksMetadata()
{
    return _api->Get<Models::Looks::LooksMetadata>("/api/Initialization/LooksMetadata", "", "");
}

Task<Models::Dressup::Bidirectional::AllClothesResponse> HttpClient::GetAllClothes()
{
    return _api->Get<Models::Dressup::Bidirectional::AllClothesResponse>("/api/clothes", "", "");
}

Task<Models::Compressed<Models::Dressup::Bidirectional::AllClothesResponse>>
HttpClient::GetCompressedAllClothes()
{
    using Plain = Models::Dressup::Bidirectional::AllClothesResponse;
    // Goes through GetAllClothes, so the path and the reading of the reply are defined once and a
    // change there applies to both. Nothing is saved in transfer by choosing this one: the same
    // plain reply is fetched and then wrapped.
    return Then<Models::Compressed<Plain>>(GetAllClothes(), Wrapped<Plain>);
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::CategoryModel>>
HttpClient::GetClothesCategories()
{
    // The reply is read directly as the contract's own type, so no Then step is needed. The
    // catalogue calls from here to GetLevels follow the same pattern and differ only in the
    // element type and the last part of the path, which must be changed together.
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::CategoryModel>>(
        "/api/Initialization/ClothesCategories", "", "");
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::SkinToneResponse>> HttpClient::GetSkinTones()
{
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::SkinToneResponse>>(
        "/api/Initialization/SkinTones", "", "");
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::CollectionModel>> HttpClient::GetCollections()
{
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::CollectionModel>>(
        "/api/Initialization/Collections", "", "");
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::ColorModel>> HttpClient::GetColors()
{
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::ColorModel>>(
        "/api/Initialization/Colors", "", "");
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::StyleModel>> HttpClient::GetStyles()
{
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::StyleModel>>(
        "/api/Initialization/Styles", "", "");
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::MakeupModel>> HttpClient::GetMakeups()
{
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::MakeupModel>>(
        "/api/Initialization/Makeups", "", "");
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::HairGroupModel>> HttpClient::GetHairGroups()
{
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::HairGroupModel>>(
        "/api/Initialization/HairGroups", "", "");
}

Task<Models::HashedCollection<Models::Dressup::Bidirectional::StickerModel>> HttpClient::GetStickers()
{
    return _api->Get<Models::HashedCollection<Models::Dressup::Bidirectional::StickerModel>>(
        "/api/Initialization/Stickers", "", "");
}

Task<Models::HashedCollection<Models::Rewards::Responses::LevelModel>> HttpClient::GetLevels()
{
    return _api->Get<Models::HashedCollection<Models::Rewards::Responses::LevelModel>>(
        "/api/Initialization/Levels", "", "");
}

Task<Models::Users::Responses::LastHardUpdateDateTimeResponse> HttpClient::GetLastHardUpdateDateTime()
{
    return _api->Get<Models::Users::Responses::LastHardUpdateDateTimeResponse>(
        "/api/Initialization/LastHardUpdateDateTime", "", "");
}

// IServerIronSource

Task<Models::Events::DrapoEvents> HttpClient::ExchangeIronSourceRewards()
{
    return _api->Post<Models::Events::DrapoEvents>("/api/ironSource/Exchange", ApiService::FormContent());
}

// IServerNews

Task<Models::Users::Responses::InformationalPopupsResponse>
HttpClient::GetActualPopups(std::optional<Models::Users::Requests::InformationalPopupsRequest> request)
{
    // Without a request, the device type of a default-constructed one is sent; the parameter
    // itself is never left out.
    auto sent = request.value_or(Models::Users::Requests::InformationalPopupsRequest());
    using List = Platform::Nullable<std::vector<Models::Users::Responses::InformationalPopupModel>>;
    return Then<Models::Users::Responses::InformationalPopupsResponse>(
        _api->Get<List>("/api/Popups/GetActualPopups", Query("?deviceType={0}", sent.DeviceType), ""),
        [](List popups)
        {
            Models::Users::Responses::InformationalPopupsResponse response;
            // As with the daily gifts, a null list is passed on as null, so readers of `Popups`
            // have to allow for it.
            response.Popups = std::move(popups);
            return response;
        });
}

Task<Models::Users::Responses::InformationalPopupMetadata> HttpClient::GetPopupMetadata()
{
    return _api->Get<Models::Users::Responses::InformationalPopupMetadata>("/api/Popups/Metadata", "", "");
}

// IServerRewards

Task<Models::Events::DrapoEvents> HttpClient::ClaimChallengeRewards(
    std::optional<Models::Rewards::Requests::ClaimChallengeRewardsRequest> request)
{
    // The claim calls of this group share one reply type, the event set, and differ in their
    // request model and path. None of them applies the returned events here; that is left to the
    // caller.
    return _api->PostJson<Models::Events::DrapoEvents>("/api/Rewards/claimUserChallengeRewards", request);
}

Task<Models::Events::DrapoEvents>
HttpClient::ClaimLevelRewards(std::optional<Models::Rewards::Requests::ClaimLevelRewardsRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/Rewards/claimUserLevelRewards", request);
}

Task<Models::Events::DrapoEvents> HttpClient::ClaimUserStarPassRewards(
    std::optional<Models::Rewards::Requests::ClaimStarPassRewardsRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/Rewards/claimUserStarPassRewards", request);
}

Task<Models::Events::DrapoEvents>
HttpClient::ClaimStreakReward(std::optional<Models::Rewards::Requests::ClaimStreakRewardRequest> request)
{
    return _api->PostJson<Models::Events::DrapoEvents>("/api/Rewards/claimStreakReward", request);
}

// IServerStarPass

Task<Models::Rewards::Responses::StarPassDataModel> HttpClient::GetStarPassSeasonsData()
{
    return _api->Get<Models::Rewards::Responses::StarPassDataModel>("/api/StarPass/seasonsUserData", "", "");
}

Task<> HttpClient::AcceptStarPassSeason(std::optional<Models::Events::AcceptStarPassSeasonEvent> request)
{
    // AnyReply stands for a body that nobody reads. Awaiting it is still needed, because the
    // failure of the request reaches the caller only through that await.
    return Dropped(_api->PostJson<ApiService::AnyReply>("/api/StarPass/acceptStarPassSeason", request));
}

// IServerStorage

Task<> HttpClient::Save(std::optional<Models::Storage::SaveToStorageRequest> request)
{
    // This form of Put takes the model and yields no value, whereas the form with a result type is
    // given text that was already serialized. Passing Serialize(request) here would hand over a
    // string in place of the model.
    return _api->Put("/api/storage", request);
}

Task<Models::Storage::LoadFromStorageResponse>
HttpClient::Load(std::optional<Models::Storage::LoadFromStorageRequest> request)
{
    // Both values are percent-encoded one by one before they enter the format, so a key may
    // contain separators: "a&b" goes out as "key=a%26b" and does not start another parameter.
    auto sent = request.value_or(Models::Storage::LoadFromStorageRequest());
    return _api->Get<Models::Storage::LoadFromStorageResponse>(
        "/api/storage", Query("?deviceId={0}&key={1}", sent.DeviceId, sent.Key), "");
}

Task<> HttpClient::Delete(std::optional<Models::Storage::DeleteFromStorageRequest> request)
{
    // Unlike Load, which names the entry in the query, this hands the request model itself to the
    // service, although the path is the same.
    return _api->Delete("/api/storage", request);
}

// IServerTapJoy

Task<Models::Events::DrapoEvents> HttpClient::ExchangeTapJoyRewards()
{
    return _api->Post<Models::Events::DrapoEvents>("/api/tapjoy/Exchange", ApiService::FormContent());
}

// IServerTime

Task<Models::Users::Responses::UtcTimeResponse> HttpClient::GetUtcTime()
{
    // A bare date; one without a zone designator reads as local time.
    return Then<Models::Users::Responses::UtcTimeResponse>(
        _api->Get<Platform::DateTime>("/api/System/UtcTime", "", ""),
        [](Platform::DateTime time)
        {
            Models::Users::Responses::UtcTimeResponse response;
            // The conversion has to settle an offset. On a device two hours ahead of UTC, a reply
            // of 12:00 without a designator therefore stands for 10:00 UTC, while one marked as
            // UTC stays 12:00 UTC.
            response.UtcTime = Platform::DateTimeOffset(time);
            return response;
        });
}

// IServerUsers

Task<Models::Users::Responses::FirebaseLinkResponse>
HttpClient::LinkFirebaseCredentials(std::optional<Models::Users::Requests::FirebaseLinkRequest> request)
{
    // Sent as a PATCH, as is VerifyFirebaseProvider, while the other updates of the user in this
    // group use PUT.
    return _api->PatchJson<Models::Users::Responses::FirebaseLinkResponse>("/api/users/linkFirebase",
                                                                           request);
}

Task<> HttpClient::VerifyFirebaseProvider()
{
    // The body is the JSON empty string.
    return Dropped(_api->PatchJson<ApiService::AnyReply>("/api/users/verifyFirebaseProvider", std::string()));
}

Task<> HttpClient::UpdatePushToken(std::optional<Models::Users::Requests::UpdatePushTokenRequest> request)
{
    // The typed Put is used only so that its reply can be dropped; the request is serialized
    // before the task is made, so an error in that step is thrown by the call.
    return Dropped(_api->Put<ApiService::AnyReply>("/api/users/updatePushToken", Serialize(request)));
}

Task<Models::Events::UserNameUpdateEvent>
HttpClient::UpdateUserName(std::optional<Models::Users::Requests::UpdateUserNameRequest> request)
{
    return _api->Put<Models::Events::UserNameUpdateEvent>("/api/users/userName", Serialize(request));
}

Task<Models::Looks::UserLookResponse>
HttpClient::UpdateUserLook(std::optional<Models::Users::Requests::UpdateUserLookRequest> request)
{
    return _api->Put<Models::Looks::UserLookResponse>("/api/users/look", Serialize(request));
}

Task<Models::Users::Responses::FullUserDetailsResponse>
HttpClient::GetFullUserDetails(std::optional<Models::Users::Requests::FullUserDetailsRequest> request)
{
    // No query asks for the signed-in player.
    std::string param = request && request->ProfileId ? Query("?id={0}", *request->ProfileId) : std::string();
    // The query is empty both when there is no request and when the request has no ProfileId; only
    // a present id adds "?id=". This differs from the calls that fall back on a default request,
    // where the parameter's name is sent even if its value is absent.
    return _api->Get<Models::Users::Responses::FullUserDetailsResponse>("/api/users/details",
                                                                        std::move(param), "");
}

Task<> HttpClient::SaveOnboardingSteps(std::optional<Models::Users::Requests::SaveOnboardingRequest> request)
{
    // Progress is written through this path and read back through another one in
    // GetOnboardingStatus, so renaming one does not cover the other.
    return _api->Put("/api/users/updateOnboardingProgress", request);
}

Task<Models::Users::Responses::OnboardingStatusResponse> HttpClient::GetOnboardingStatus()
{
    return _api->Get<Models::Users::Responses::OnboardingStatusResponse>("/api/users/getOnboardingProgress",
                                                                         "", "");
}

Task<Models::Users::Responses::ShortUserLooksResponse>
HttpClient::GetUserLooks(std::optional<Models::Users::Requests::ShortUserLooksRequest> request)
{
    // All three parameters are always sent. With Take 20 and Skip 40 the query ends in
    // "&take=20&skip=40", and an absent nullable value leaves nothing after its equals sign.
    auto sent = request.value_or(Models::Users::Requests::ShortUserLooksRequest());
    return _api->Get<Models::Users::Responses::ShortUserLooksResponse>(
        "/api/users/looks", Query("?id={0}&take={1}&skip={2}", sent.ProfileId, sent.Take, sent.Skip), "");
}

Task<> HttpClient::IServerUsersDeleteAccount()
{
    // There is no request to send, and std::nullopt gives the compiler nothing to deduce the model
    // from, so RequestBase is spelled out. This is a different endpoint from that of
    // IServerAccountDeleteAccount, which posts to "/api/account/delete"; the two are separate
    // operations.
    return _api->Delete<Models::Users::Requests::RequestBase>("/api/users/account", std::nullopt);
}

// IServerVoting

Task<Models::Rewards::Responses::GetVotingResponse> HttpClient::GetVotingData()
{
    return _api->Get<Models::Rewards::Responses::GetVotingResponse>("/api/voting/votingPairs", "", "");
}

Task<Models::Events::PostVotingEvents>
HttpClient::Vote(std::optional<Models::Rewards::Requests::VotingRequest> request)
{
    // The vote is answered with an event type of its own, not with the general DrapoEvents that
    // the claims and exchanges return.
    return _api->PostJson<Models::Events::PostVotingEvents>("/api/voting/vote", request);
}

// INetwork

Task<Models::Users::Responses::NetworkInformationModel> HttpClient::GetNetworkInformation()
{
    return _api->Get<Models::Users::Responses::NetworkInformationModel>("/api/Network/ip", "", "");
}

// IServerZudaExchange

Task<Models::Events::DrapoEvents> HttpClient::ZudaExchange()
{
    // Like the other exchanges without arguments, this posts an empty form: what is exchanged is
    // not stated by the client, and the outcome is known only from the returned events.
    return _api->Post<Models::Events::DrapoEvents>("/api/Zuda/exchange", ApiService::FormContent());
}

// IServerTapResearchExchange

Task<Models::Events::DrapoEvents> HttpClient::TapResearchExchange()
{
    return _api->Post<Models::Events::DrapoEvents>("/api/TapResearch/exchange", ApiService::FormContent());
}

} // namespace Drapo::ApplicationLayer::API
