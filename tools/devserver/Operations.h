/*
 * Ties the names, hub method, REST address and record names of each server operation to its C++
 * request and result types, as constants built at compile time. The descriptors sit in one
 * namespace per contract, and All lists the address of each one's Info. Serve takes a descriptor,
 * deduces the handler's types from it and passes its Info on to the table, whose entries are keyed
 * by that address. The constants are therefore inline, which gives one object for the whole
 * program; a copied descriptor would be a different key. A new operation needs its descriptor, its
 * line in All and a larger array count.
 */
#pragma once

// Every operation of the server contracts, as the local server knows it: its contract, its name,
// the hub method it arrives on, its REST verb, route and query format, and its request and
// result records (`NoRecord` for none). The operation table (OperationTable.h) holds one entry
// for each; a handler is attached to one by its descriptor here, so that its types are the
// operation's:
//
//     table.Serve(Operations::IServerTime::GetUtcTime, [](OperationCall&, const auto&) { ... });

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
#include "Drapo/Shared/Models/Balance/BalanceModel.h"
#include "Drapo/Shared/Models/Balance/BuyMerchandiseRequest.h"
#include "Drapo/Shared/Models/Balance/ExchangeRequest.h"
#include "Drapo/Shared/Models/Compressed.h"
#include "Drapo/Shared/Models/Doomsday/AccessTokenValidationFailure.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/AllClothesResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnClothesRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnDressupRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnHairRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnMakeupRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnStickerRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/OwnTattooRequest.h"
#include "Drapo/Shared/Models/Dressup/Requests/RenewClothesRequest.h"
#include "Drapo/Shared/Models/Events/AcceptStarPassSeasonEvent.h"
#include "Drapo/Shared/Models/Events/ClaimDailyGiftResponse.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Events/PostVotingEvents.h"
#include "Drapo/Shared/Models/Events/SubmitChallengeLookEvents.h"
#include "Drapo/Shared/Models/Events/UserNameUpdateEvent.h"
#include "Drapo/Shared/Models/HashedCollection.h"
#include "Drapo/Shared/Models/Looks/LooksMetadata.h"
#include "Drapo/Shared/Models/Looks/UserLookResponse.h"
#include "Drapo/Shared/Models/Rewards/Requests/AllChallengesRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimChallengeRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimDailyGiftAfterSubscriptionRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimLevelRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimStarPassRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimStreakRewardRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/SubmitChallengeLookModel.h"
#include "Drapo/Shared/Models/Rewards/Requests/UploadLookRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ViewUserChallengeRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ViewedChallengesRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/VotingRequest.h"
#include "Drapo/Shared/Models/Rewards/Responses/AllChallengesResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/DailyGiftResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/LabelColorsResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/LevelModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResultModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/ViewedChallengesResponse.h"
#include "Drapo/Shared/Models/Storage/DeleteFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageRequest.h"
#include "Drapo/Shared/Models/Storage/LoadFromStorageResponse.h"
#include "Drapo/Shared/Models/Storage/SaveToStorageRequest.h"
#include "Drapo/Shared/Models/Users/Requests/AnonymousLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/CollectEventsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseLinkRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FirebaseRegistrationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/FullUserDetailsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InformationalPopupsRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/InstallationDataAnalyticsCollectRequest.h"
#include "Drapo/Shared/Models/Users/Requests/RecoverableFacebookLoginRequest.h"
#include "Drapo/Shared/Models/Users/Requests/SaveOnboardingRequest.h"
#include "Drapo/Shared/Models/Users/Requests/ShortUserLooksRequest.h"
#include "Drapo/Shared/Models/Users/Requests/TutorialInitializationRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdatePushTokenRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLanguageRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserLookRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UpdateUserNameRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UserRegisteredRequest.h"
#include "Drapo/Shared/Models/Users/Requests/UserRegistrationRequest.h"
#include "Drapo/Shared/Models/Users/Responses/AccessTokenResponse.h"
#include "Drapo/Shared/Models/Users/Responses/FirebaseLinkResponse.h"
#include "Drapo/Shared/Models/Users/Responses/FullUserDetailsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupMetadata.h"
#include "Drapo/Shared/Models/Users/Responses/InformationalPopupsResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/InstallationDataAnalyticsCollectResponse.h"
#include "Drapo/Shared/Models/Users/Responses/LastHardUpdateDateTimeResponse.h"
#include "Drapo/Shared/Models/Users/Responses/NetworkInformationModel.h"
#include "Drapo/Shared/Models/Users/Responses/OnboardingStatusResponse.h"
#include "Drapo/Shared/Models/Users/Responses/ShortUserLooksResponse.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialInitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UserRegisteredResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UserRegistrationResult.h"
#include "Drapo/Shared/Models/Users/Responses/UtcTimeResponse.h"
#include "OperationInfo.h"

#include <array>

namespace DevServer::Operations
{

namespace IServerAccount
{
// With neither a request nor a result record, the caller learns just whether the call failed. The
// handler still has to return a NoRecord value, because Typed stores what it returns before giving
// nullopt in place of JSON.
inline constexpr Operation<NoRecord, NoRecord> VerifyAccess{
    {"IServerAccount", "VerifyAccess", "VerifyAccess", "GET", "/api/account/verifyAccess", "", "", ""}};
// The token asked about is part of the request (accessToken in the query), apart from the bearer
// token in OperationCall. RequirePlayer looks at the bearer token and fails for a deleted
// account's, so a handler that called it first could end in an error where a result is expected.
inline constexpr Operation<Drapo::Shared::Models::Account::Requests::AccountDeletedRequest,
                           Drapo::Shared::Models::Account::Responses::AccountDeletedResponse>
    IsAccountDeleted{{"IServerAccount", "IsAccountDeleted", "IsAccountDeleted", "GET", "/api/account/deleted",
                      "?accessToken={0}", "AccountDeletedRequest", "AccountDeletedResponse"}};
// The handler must allow for an empty request: Typed passes none when no JSON came. JSON that
// cannot be read as the record ends in BadRequestError before the handler runs.
inline constexpr Operation<Drapo::Shared::Models::Account::Requests::CreateNewAccountRequest,
                           Drapo::Shared::Models::Account::Responses::AccountAccessTokenResponse>
    CreateNewAccount{{"IServerAccount", "CreateNewAccount", "CreateNewAccount", "POST", "/api/account/new",
                      "", "CreateNewAccountRequest", "AccountAccessTokenResponse"}};
// Has the same two record types as LoadProgressFromOrSaveToFirebaseAfterTutorial, so the compiler
// accepts either one's handler for the other. The descriptor given to Serve is what tells them
// apart, and a shared handler can ask call.Operation() which one it is answering.
inline constexpr Operation<Drapo::Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest,
                           Drapo::Shared::Models::Account::Responses::AccountAccessTokenResponse>
    LoadExistingAccountOrCreateNew{{"IServerAccount", "LoadExistingAccountOrCreateNew",
                                    "LoadExistingAccountOrCreateNew", "POST",
                                    "/api/account/firebase/loadorcreate", "",
                                    "FirebaseTokenWithDeviceTypeRequest", "AccountAccessTokenResponse"}};
// There is no request record, so the handler has to learn the account from the call: RequirePlayer
// returns it, or throws when the token is absent or unknown.
inline constexpr Operation<NoRecord,
                           Drapo::Shared::Models::Account::Responses::ProgressConnectedToFirebaseResponse>
    IsProgressConnectedToFirebase{{"IServerAccount", "IsProgressConnectedToFirebase",
                                   "IsProgressConnectedToFirebase", "GET", "/api/account/firebase/connected",
                                   "", "", "ProgressConnectedToFirebaseResponse"}};
// The route is lower case and shorter than the operation's name. Hub switches are looked up by the
// long name, route switches by "POST" and this route; the RouteSwitches overload that takes an
// OperationInfo avoids spelling the route by hand.
inline constexpr Operation<Drapo::Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest,
                           Drapo::Shared::Models::Account::Responses::AccountAccessTokenResponse>
    LoadProgressFromOrSaveToFirebaseAfterTutorial{
        {"IServerAccount", "LoadProgressFromOrSaveToFirebaseAfterTutorial",
         "LoadProgressFromOrSaveToFirebaseAfterTutorial", "POST",
         "/api/account/firebase/loadorsaveaftertutorial", "", "FirebaseTokenWithDeviceTypeRequest",
         "AccountAccessTokenResponse"}};
// Takes FirebaseTokenRequest, not the FirebaseTokenWithDeviceTypeRequest of the neighbouring load
// operations. Those are separate C++ types, so code shared between the handlers has to take the
// values out of the record first.
inline constexpr Operation<Drapo::Shared::Models::Account::Requests::FirebaseTokenRequest,
                           Drapo::Shared::Models::Account::Responses::SaveProgressToFirebaseResponse>
    SaveProgressToFirebase{{"IServerAccount", "SaveProgressToFirebase", "SaveProgressToFirebase", "POST",
                            "/api/account/firebase/save", "", "FirebaseTokenRequest",
                            "SaveProgressToFirebaseResponse"}};
// Shares its hub method with IServerUsers::DeleteAccount and stands ahead of it in All. A hub call
// is thus answered by this entry, and a handler attached to the other one alone leaves the hub
// method answering NotServedError. Over REST the two have different verbs and routes, so both are
// reachable there and each needs its handler.
inline constexpr Operation<NoRecord, NoRecord> DeleteAccount{
    {"IServerAccount", "DeleteAccount", "DeleteAccount", "POST", "/api/account/delete", "", "", ""}};
// The result is NullableAccessTokenResponse, where the two load operations that may also create or
// save return AccountAccessTokenResponse. A handler written for one of those does not fit here,
// although the request type is the same.
inline constexpr Operation<Drapo::Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest,
                           Drapo::Shared::Models::Account::Responses::NullableAccessTokenResponse>
    LoadProgressFromFirebase{{"IServerAccount", "LoadProgressFromFirebase", "LoadProgressFromFirebase",
                              "POST", "/api/account/firebase/load", "", "FirebaseTokenWithDeviceTypeRequest",
                              "NullableAccessTokenResponse"}};
// A read for the calling player without a request record. Whatever a caller sends as a body has no
// effect on the handler, because Typed skips the parsing for NoRecord and passes an empty request.
inline constexpr Operation<NoRecord,
                           Drapo::Shared::Models::Account::Responses::ConnectedSignInProvidersResponse>
    GetConnectedSignInProviders{
        {"IServerAccount", "GetConnectedSignInProviders", "GetConnectedSignInProviders", "GET",
         "/api/account/connectedSignInProviders", "", "", "ConnectedSignInProvidersResponse"}};
} // namespace IServerAccount

namespace IServerAnalytics
{
// A NoRecord result means no reply body over REST, so a handler that cannot accept the events has
// to throw; there is no result record to report it in. The empty last string goes with the
// NoRecord type argument.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::CollectEventsRequest, NoRecord>
    CollectEvents{{"IServerAnalytics", "CollectEvents", "CollectEvents", "POST", "/api/analytics/collect", "",
                   "CollectEventsRequest", ""}};
// Unlike CollectEvents next to it, this one answers with a record, so its handler must build an
// InstallationDataAnalyticsCollectResponse even when it has nothing to store. The route's last
// segment differs from the operation's name; the hub method does not.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::InstallationDataAnalyticsCollectRequest,
                           Drapo::Shared::Models::Users::Responses::InstallationDataAnalyticsCollectResponse>
    CollectInstallationId{{"IServerAnalytics", "CollectInstallationId", "CollectInstallationId", "POST",
                           "/api/analytics/collectFromAppsFlyer", "",
                           "InstallationDataAnalyticsCollectRequest",
                           "InstallationDataAnalyticsCollectResponse"}};
} // namespace IServerAnalytics

namespace IServerAuthentication
{
// Answers are remembered per access token and correlation identifier, and callers without a token
// count as one caller. Two registrations sent without a token therefore need different
// identifiers, or the second gets the first one's result.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::UserRegistrationRequest,
                           Drapo::Shared::Models::Users::Responses::UserRegistrationResult>
    RegisterUserAnonymously{{"IServerAuthentication", "RegisterUserAnonymously", "RegisterUserAnonymously",
                             "POST", "/api/users/register", "", "UserRegistrationRequest",
                             "UserRegistrationResult"}};
// Gives the same result type as RegisterUserAnonymously but has its own request type and route, so
// the two can share the code that builds the result, not the handler itself.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::FirebaseRegistrationRequest,
                           Drapo::Shared::Models::Users::Responses::UserRegistrationResult>
    RegisterUserViaFirebase{{"IServerAuthentication", "RegisterUserViaFirebase", "RegisterUserViaFirebase",
                             "POST", "/api/users/firebaseRegister", "", "FirebaseRegistrationRequest",
                             "UserRegistrationResult"}};
// A GET whose argument stands in the query: for the device identifier abc the format
// "?deviceId={0}" gives "?deviceId=abc". Over the hub the same value arrives as a field of
// UserRegisteredRequest, and the handler sees the record in both cases.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::UserRegisteredRequest,
                           Drapo::Shared::Models::Users::Responses::UserRegisteredResponse>
    IsUserRegistered{{"IServerAuthentication", "IsUserRegistered", "IsUserRegistered", "GET",
                      "/api/users/registered", "?deviceId={0}", "UserRegisteredRequest",
                      "UserRegisteredResponse"}};
// The one REST route here that is not under /api, so code that picks out the server's operations
// by that prefix would miss it. A handler that hands out a token cannot begin with RequirePlayer,
// which fails for a caller that has none yet.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::AnonymousLoginRequest,
                           Drapo::Shared::Models::Users::Responses::AccessTokenResponse>
    LoginAnonymously{{"IServerAuthentication", "LoginAnonymously", "LoginAnonymously", "POST",
                      "/connect/token", "", "AnonymousLoginRequest", "AccessTokenResponse"}};
// Returns AccessTokenResponse like LoginAnonymously, while its route lies with the registration
// ones under /api/users. The contract an operation belongs to does not determine its route prefix.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::FirebaseLoginRequest,
                           Drapo::Shared::Models::Users::Responses::AccessTokenResponse>
    LoginViaFirebase{{"IServerAuthentication", "LoginViaFirebase", "LoginViaFirebase", "POST",
                      "/api/users/firebaseLogin", "", "FirebaseLoginRequest", "AccessTokenResponse"}};
// The empty verb and route mean that this login has no REST address and is reached over the hub
// alone. Its faults and delays are set through Switches("LoginViaRecoverableFacebook"); there is
// no route whose switches could affect it.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::RecoverableFacebookLoginRequest,
                           Drapo::Shared::Models::Users::Responses::AccessTokenResponse>
    LoginViaRecoverableFacebook{{"IServerAuthentication", "LoginViaRecoverableFacebook",
                                 "LoginViaRecoverableFacebook", "", "", "", "RecoverableFacebookLoginRequest",
                                 "AccessTokenResponse"}};
} // namespace IServerAuthentication

namespace IServerBalance
{
// The balance is that of the caller: without a request record the handler can take the player only
// from the call. The capital letters in the route are part of its text, so copy it as it stands
// when looking up its switches by verb and route.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Balance::BalanceModel> GetBalance{
    {"IServerBalance", "GetBalance", "GetBalance", "GET", "/api/Balance/GetBalance", "", "", "BalanceModel"}};
// A repeat with the same token and correlation identifier gets the first answer without running
// the handler, so a resent exchange is not applied twice. A new identifier runs it again, and the
// handler then has to check the balance as it is at that time.
inline constexpr Operation<Drapo::Shared::Models::Balance::ExchangeRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    ExchangeCurrency{{"IServerBalance", "ExchangeCurrency", "ExchangeCurrency", "POST",
                      "/api/Balance/Exchange", "", "ExchangeRequest", "DrapoEvents"}};
// A POST whose argument is in the query, not in a body: for id 7 the address ends in
// "/api/Balance/Buy?id=7". The non-empty query format is what marks this; the verb alone does not
// tell where a request travels.
inline constexpr Operation<Drapo::Shared::Models::Balance::BuyMerchandiseRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    BuyMerchandise{{"IServerBalance", "BuyMerchandise", "BuyMerchandise", "POST", "/api/Balance/Buy",
                    "?id={0}", "BuyMerchandiseRequest", "DrapoEvents"}};
} // namespace IServerBalance

namespace IServerChallenges
{
// Paging goes by two numbers in the order take, then skip: 20 and 40 give "?take=20&skip=40", the
// third page of twenty. The order matters, since both are plain numbers and swapping them still
// makes a valid address.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::ViewedChallengesRequest,
                           Drapo::Shared::Models::Rewards::Responses::ViewedChallengesResponse>
    GetViewedChallenges{{"IServerChallenges", "GetViewedChallenges", "GetViewedChallenges", "GET",
                         "/api/challenges/viewedChallenges", "?take={0}&skip={1}", "ViewedChallengesRequest",
                         "ViewedChallengesResponse"}};
// deviceType and deviceTypes are two separate parameters, and the first name is a prefix of the
// second. Code that reads this query must compare whole names, or it may take the value of one for
// the other.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::AllChallengesRequest,
                           Drapo::Shared::Models::Rewards::Responses::AllChallengesResponse>
    GetAllChallenges{{"IServerChallenges", "GetAllChallenges", "GetAllChallenges", "GET",
                      "/api/challenges/all", "?loadTutorial={0}&deviceType={1}&deviceTypes={2}",
                      "AllChallengesRequest", "AllChallengesResponse"}};
// Its verb and route are also those of SubmitCompressedLook, and it stands first in All, so a REST
// submission comes to this entry. Keep the two in this order: the other way round, plain REST
// requests would go to the entry with the compressed request type.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::SubmitChallengeLookModel,
                           Drapo::Shared::Models::Events::SubmitChallengeLookEvents>
    SubmitLook{{"IServerChallenges", "SubmitLook", "SubmitLook", "POST", "/api/challenges/submitLook", "",
                "SubmitChallengeLookModel", "SubmitChallengeLookEvents"}};
// In practice a hub entry, since its REST route is answered by SubmitLook. The hub methods differ,
// so both entries need a handler for both to be served. The request type is Compressed around the
// plain model, and the handler receives that wrapper, not the model inside it.
inline constexpr Operation<
    Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Rewards::Requests::SubmitChallengeLookModel>,
    Drapo::Shared::Models::Events::SubmitChallengeLookEvents>
    SubmitCompressedLook{{"IServerChallenges", "SubmitCompressedLook", "SubmitCompressedLook", "POST",
                          "/api/challenges/submitLook", "", "Compressed<SubmitChallengeLookModel>",
                          "SubmitChallengeLookEvents"}};
// Although it is a PUT that marks something, it has a result, so the handler must return a
// UserChallengeResultModel. The route says viewChallenge where the operation says
// MarkChallengeViewed; look up the hub switches by the latter.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::ViewUserChallengeRequest,
                           Drapo::Shared::Models::Rewards::Responses::UserChallengeResultModel>
    MarkChallengeViewed{{"IServerChallenges", "MarkChallengeViewed", "MarkChallengeViewed", "PUT",
                         "/api/challenges/viewChallenge", "", "ViewUserChallengeRequest",
                         "UserChallengeResultModel"}};
// Has no verb and no route, hence no REST address: a REST client cannot ask for it, and setting
// route switches has no effect on it. The query and request name are empty as well, because it
// takes no request.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Rewards::Responses::LabelColorsResponse>
    GetLabelColors{
        {"IServerChallenges", "GetLabelColors", "GetLabelColors", "", "", "", "", "LabelColorsResponse"}};
} // namespace IServerChallenges

namespace IUploadLookImage
{
// The one entry whose hub method differs from its name: the third string, not the second, is what
// the hub and Switches go by. RegisterHubMethods leaves this method out because the image arrives
// as a stream, and there is no route either. Its Info still stands in All, so code that walks the
// list must expect an entry that neither registration makes callable.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::UploadLookRequest, NoRecord>
    UploadLookImage{{"IUploadLookImage", "UploadLookImage", "UploadLookImageWithChannel", "", "", "",
                     "UploadLookRequest", ""}};
} // namespace IUploadLookImage

namespace IServerCloset
{
// The empty query format beside a request record means that the record comes in the JSON body. The
// single-item operations below that name an identifier in their query differ in this, though they
// are POSTs too.
inline constexpr Operation<Drapo::Shared::Models::Dressup::Requests::OwnDressupRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    OwnDressup{{"IServerCloset", "OwnDressup", "OwnDressup", "POST", "/api/closet/OwnDressup", "",
                "OwnDressupRequest", "DrapoEvents"}};
// Over REST the item is named in the query, as in "?clothesId=12", and not in the body. The
// parameter name is particular to this operation; OwnHair and OwnMakeup each have their own.
inline constexpr Operation<Drapo::Shared::Models::Dressup::Requests::OwnClothesRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    OwnClothes{{"IServerCloset", "OwnClothes", "OwnClothes", "POST", "/api/closet/OwnClothes",
                "?clothesId={0}", "OwnClothesRequest", "DrapoEvents"}};
// The parameter is hairId. A request that sent clothesId here would not name the value that the
// format asks for, although the verbs and the shape of the routes are the same.
inline constexpr Operation<Drapo::Shared::Models::Dressup::Requests::OwnHairRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    OwnHair{{"IServerCloset", "OwnHair", "OwnHair", "POST", "/api/closet/OwnHair", "?hairId={0}",
             "OwnHairRequest", "DrapoEvents"}};
// Like the other operations of this contract it answers with DrapoEvents, so the handlers can
// share the code that builds the reply; only the reading of the request differs.
inline constexpr Operation<Drapo::Shared::Models::Dressup::Requests::OwnMakeupRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    OwnMakeup{{"IServerCloset", "OwnMakeup", "OwnMakeup", "POST", "/api/closet/OwnMakeup", "?makeupId={0}",
               "OwnMakeupRequest", "DrapoEvents"}};
// Here the operation's name is plural and its request type, OwnTattooRequest, singular. The hub
// method and route follow the plural, the record name in the descriptor the singular.
inline constexpr Operation<Drapo::Shared::Models::Dressup::Requests::OwnTattooRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    OwnTattoos{{"IServerCloset", "OwnTattoos", "OwnTattoos", "POST", "/api/closet/OwnTattoos", "",
                "OwnTattooRequest", "DrapoEvents"}};
// Takes its record from the body, like OwnTattoos and unlike OwnHair and OwnMakeup, so it has no
// query format to keep in step with the record.
inline constexpr Operation<Drapo::Shared::Models::Dressup::Requests::OwnStickerRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    OwnSticker{{"IServerCloset", "OwnSticker", "OwnSticker", "POST", "/api/closet/OwnSticker", "",
                "OwnStickerRequest", "DrapoEvents"}};
// Carries its own request type, so it cannot be attached with OwnClothes' handler, and it reads
// its record from the body where OwnClothes reads the query.
inline constexpr Operation<Drapo::Shared::Models::Dressup::Requests::RenewClothesRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    RenewClothes{{"IServerCloset", "RenewClothes", "RenewClothes", "POST", "/api/closet/RenewClothes", "",
                  "RenewClothesRequest", "DrapoEvents"}};
} // namespace IServerCloset

namespace IServerDailyGifts
{
// Reads the state of the gift; ClaimDailyGift is the one that takes it. The two routes differ in
// their ending, dailyGiftInfo and dailyGift, as well as in their verb, so a comparison by prefix
// would confuse them.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Rewards::Responses::DailyGiftResponse>
    GetDailyGift{{"IServerDailyGifts", "GetDailyGift", "GetDailyGift", "GET", "/api/Rewards/dailyGiftInfo",
                  "", "", "DailyGiftResponse"}};
// Returns its own ClaimDailyGiftResponse, not the DrapoEvents of the claim after a subscription.
// With no request record, the handler must work out from the account and the time what is claimed,
// and decide what a second claim under a new correlation identifier gets.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Events::ClaimDailyGiftResponse> ClaimDailyGift{
    {"IServerDailyGifts", "ClaimDailyGift", "ClaimDailyGift", "POST", "/api/Rewards/dailyGift", "", "",
     "ClaimDailyGiftResponse"}};
// Its route begins with the whole route of ClaimDailyGift, so routes have to be matched in full.
// It takes a record in the body, which the plain claim does not, and an empty one must be
// expected.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::ClaimDailyGiftAfterSubscriptionRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    ClaimDailyGiftAfterSubscription{{"IServerDailyGifts", "ClaimDailyGiftAfterSubscription",
                                     "ClaimDailyGiftAfterSubscription", "POST",
                                     "/api/Rewards/dailyGiftAfterSubscription", "",
                                     "ClaimDailyGiftAfterSubscriptionRequest", "DrapoEvents"}};
} // namespace IServerDailyGifts

namespace IServerDoomsday
{
// Concerns a token that failed validation, so a handler that began with RequirePlayer could refuse
// the very calls it should record. What it needs is in the request; the reply has no body.
inline constexpr Operation<Drapo::Shared::Models::Doomsday::AccessTokenValidationFailure, NoRecord>
    RegisterAccessTokenValidationFailure{
        {"IServerDoomsday", "RegisterAccessTokenValidationFailure", "RegisterAccessTokenValidationFailure",
         "POST", "/api/doomsday/accesstoken", "", "AccessTokenValidationFailure", ""}};
} // namespace IServerDoomsday

namespace IServerHolidayGifts
{
// Neither the request nor the route says which gift is meant, so the handler has to settle that
// from the account it gets through RequirePlayer.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Events::DrapoEvents> ClaimHolidayGift{
    {"IServerHolidayGifts", "ClaimHolidayGift", "ClaimHolidayGift", "POST",
     "/api/HolidayGifts/ClaimHolidayGift", "", "", "DrapoEvents"}};
} // namespace IServerHolidayGifts

namespace IServerInitialization
{
// The handler returns the Compressed wrapper in both cases: the hub sends it as it is, while REST
// gets the plain value. No uncompressed twin stands beside it, unlike GetCompressedAllClothes, so
// this entry answers its REST route itself. The name in the descriptor is plain text that the
// compiler does not compare with the type argument; change the two together.
inline constexpr Operation<
    Drapo::Shared::Models::Users::Requests::InitializationRequest,
    Drapo::Shared::Models::Compressed<Drapo::Shared::Models::Users::Responses::InitializationResponse>>
    InitializeClient{{"IServerInitialization", "InitializeClient", "InitializeClient", "POST",
                      "/api/Initialization", "", "InitializationRequest",
                      "Compressed<InitializationResponse>"}};
// Its route continues that of InitializeClient, "/api/Initialization", as most of this contract's
// do, so a match by prefix would send its calls to the wrong entry. The result is compressed on
// the hub and plain over REST.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::TutorialInitializationRequest,
                           Drapo::Shared::Models::Compressed<
                               Drapo::Shared::Models::Users::Responses::TutorialInitializationResponse>>
    InitializeTutorial{{"IServerInitialization", "InitializeTutorial", "InitializeTutorial", "POST",
                        "/api/Initialization/TutorialInitialization", "", "TutorialInitializationRequest",
                        "Compressed<TutorialInitializationResponse>"}};
// Belongs to this contract, but its route is under /api/users. To find its handler go by the
// contract, and to find its traffic in REST logs or switches go by the route.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::UpdateUserLanguageRequest,
                           Drapo::Shared::Models::Users::Responses::UpdateLanguageResponse>
    UpdateLanguage{{"IServerInitialization", "UpdateLanguage", "UpdateLanguage", "PUT",
                    "/api/users/updateUserLanguage", "", "UpdateUserLanguageRequest",
                    "UpdateLanguageResponse"}};
// Reads data that does not depend on a request record. The operation's name has a Get that its
// route lacks, which holds for the other reads under /api/Initialization too.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Looks::LooksMetadata> GetLooksMetadata{
    {"IServerInitialization", "GetLooksMetadata", "GetLooksMetadata", "GET",
     "/api/Initialization/LooksMetadata", "", "", "LooksMetadata"}};
// Answers GET /api/clothes for itself and for GetCompressedAllClothes, because it comes first in
// All. A handler attached to the compressed entry alone therefore leaves the REST route unserved,
// with a 501.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>
    GetAllClothes{{"IServerInitialization", "GetAllClothes", "GetAllClothes", "GET", "/api/clothes", "", "",
                   "AllClothesResponse"}};
// Reached through its own hub method; a REST call to the same address goes to GetAllClothes. The
// handler can build the same AllClothesResponse as the plain one and wrap it in Compressed, which
// keeps both transports in agreement.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Compressed<
                                         Drapo::Shared::Models::Dressup::Bidirectional::AllClothesResponse>>
    GetCompressedAllClothes{{"IServerInitialization", "GetCompressedAllClothes", "GetCompressedAllClothes",
                             "GET", "/api/clothes", "", "", "Compressed<AllClothesResponse>"}};
// The handler returns the whole HashedCollection on every transport. Where REST expects a bare
// list, the table reshapes the reply, so a handler must not strip the wrapper itself.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::CategoryModel>>
    GetClothesCategories{{"IServerInitialization", "GetClothesCategories", "GetClothesCategories", "GET",
                          "/api/Initialization/ClothesCategories", "", "",
                          "HashedCollection<CategoryModel>"}};
// The element type is SkinToneResponse, not a Model type as in the neighbouring collections. The
// string in the descriptor has to repeat the element name exactly as the type argument has it.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::SkinToneResponse>>
    GetSkinTones{{"IServerInitialization", "GetSkinTones", "GetSkinTones", "GET",
                  "/api/Initialization/SkinTones", "", "", "HashedCollection<SkinToneResponse>"}};
// The collection type wraps CollectionModel, so the word stands here for two things:
// HashedCollection is the wrapper of the reply, CollectionModel the kind of item in it.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::CollectionModel>>
    GetCollections{{"IServerInitialization", "GetCollections", "GetCollections", "GET",
                    "/api/Initialization/Collections", "", "", "HashedCollection<CollectionModel>"}};
// Shares its shape with the other collection reads: no request, one HashedCollection, a route
// under /api/Initialization. One generic helper can serve them, as long as it is given the element
// type that the descriptor names.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::ColorModel>>
    GetColors{{"IServerInitialization", "GetColors", "GetColors", "GET", "/api/Initialization/Colors", "", "",
               "HashedCollection<ColorModel>"}};
// Handlers for StyleModel and ColorModel lists are not interchangeable, even though both
// operations look alike: the type in the descriptor fixes what the handler must return, and a
// mix-up does not compile.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::StyleModel>>
    GetStyles{{"IServerInitialization", "GetStyles", "GetStyles", "GET", "/api/Initialization/Styles", "", "",
               "HashedCollection<StyleModel>"}};
// Without a request record there is no parameter to limit the list, so the handler answers with
// the full collection.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::MakeupModel>>
    GetMakeups{{"IServerInitialization", "GetMakeups", "GetMakeups", "GET", "/api/Initialization/Makeups", "",
                "", "HashedCollection<MakeupModel>"}};
// The items are HairGroupModel, groups and not single hairs, while OwnHair takes a hairId. A
// handler that has to look up an owned hair must not take a group's place in this list for that
// value.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::HairGroupModel>>
    GetHairGroups{{"IServerInitialization", "GetHairGroups", "GetHairGroups", "GET",
                   "/api/Initialization/HairGroups", "", "", "HashedCollection<HairGroupModel>"}};
// Lists what OwnSticker refers to by its own request record. Handlers for both should read from
// the same data, or a player could be offered a sticker that cannot be owned.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::HashedCollection<
                                         Drapo::Shared::Models::Dressup::Bidirectional::StickerModel>>
    GetStickers{{"IServerInitialization", "GetStickers", "GetStickers", "GET", "/api/Initialization/Stickers",
                 "", "", "HashedCollection<StickerModel>"}};
// LevelModel comes from the Rewards models, unlike the dressup types of the collections above, so
// the list goes with ClaimLevelRewards: the levels offered here should be those that the claim
// accepts.
inline constexpr Operation<
    NoRecord, Drapo::Shared::Models::HashedCollection<Drapo::Shared::Models::Rewards::Responses::LevelModel>>
    GetLevels{{"IServerInitialization", "GetLevels", "GetLevels", "GET", "/api/Initialization/Levels", "", "",
               "HashedCollection<LevelModel>"}};
// A repeat with the same correlation identifier gets the first date again, even if the handler's
// value has changed since. A test that changes the date has to ask again under a new identifier.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>
    GetLastHardUpdateDateTime{
        {"IServerInitialization", "GetLastHardUpdateDateTime", "GetLastHardUpdateDateTime", "GET",
         "/api/Initialization/LastHardUpdateDateTime", "", "", "LastHardUpdateDateTimeResponse"}};
} // namespace IServerInitialization

namespace IServerIronSource
{
// Has no request, so the amount to exchange must come from what the server holds for the player
// and not from the caller. The route spells ironSource with a small i, unlike the contract's name.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Events::DrapoEvents> ExchangeIronSourceRewards{
    {"IServerIronSource", "ExchangeIronSourceRewards", "ExchangeIronSourceRewards", "POST",
     "/api/ironSource/Exchange", "", "", "DrapoEvents"}};
} // namespace IServerIronSource

namespace IServerNews
{
// The device type is a query parameter, so for a device type of 1 the address ends in
// "?deviceType=1". Over the hub it is a field of the request, which may be absent altogether; the
// handler needs an answer for that case.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::InformationalPopupsRequest,
                           Drapo::Shared::Models::Users::Responses::InformationalPopupsResponse>
    GetActualPopups{{"IServerNews", "GetActualPopups", "GetActualPopups", "GET",
                     "/api/Popups/GetActualPopups", "?deviceType={0}", "InformationalPopupsRequest",
                     "InformationalPopupsResponse"}};
// Takes no request, unlike GetActualPopups, so its answer cannot depend on the device type unless
// the handler finds that elsewhere in the call.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Users::Responses::InformationalPopupMetadata>
    GetPopupMetadata{{"IServerNews", "GetPopupMetadata", "GetPopupMetadata", "GET", "/api/Popups/Metadata",
                      "", "", "InformationalPopupMetadata"}};
} // namespace IServerNews

namespace IServerRewards
{
// The route says claimUserChallengeRewards where the hub method has no User in it. Hub and route
// switches are separate, so a fault set on one name leaves calls over the other transport
// unaffected.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::ClaimChallengeRewardsRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    ClaimChallengeRewards{{"IServerRewards", "ClaimChallengeRewards", "ClaimChallengeRewards", "POST",
                           "/api/Rewards/claimUserChallengeRewards", "", "ClaimChallengeRewardsRequest",
                           "DrapoEvents"}};
// Which level is claimed stands in the request, but whose it is comes from the token. The handler
// should take the account from RequirePlayer first and check the request against that account.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    ClaimLevelRewards{{"IServerRewards", "ClaimLevelRewards", "ClaimLevelRewards", "POST",
                       "/api/Rewards/claimUserLevelRewards", "", "ClaimLevelRewardsRequest", "DrapoEvents"}};
// Here the word User is in the operation's name and in the route, but not in the record's,
// ClaimStarPassRewardsRequest. The strings follow the contract and cannot be derived from one
// another.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::ClaimStarPassRewardsRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    ClaimUserStarPassRewards{{"IServerRewards", "ClaimUserStarPassRewards", "ClaimUserStarPassRewards",
                              "POST", "/api/Rewards/claimUserStarPassRewards", "",
                              "ClaimStarPassRewardsRequest", "DrapoEvents"}};
// A resent claim with the same correlation identifier is answered from memory, failures included:
// an error is kept with its REST status. A caller that wants a failed claim tried again must send
// a new identifier.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::ClaimStreakRewardRequest,
                           Drapo::Shared::Models::Events::DrapoEvents>
    ClaimStreakReward{{"IServerRewards", "ClaimStreakReward", "ClaimStreakReward", "POST",
                       "/api/Rewards/claimStreakReward", "", "ClaimStreakRewardRequest", "DrapoEvents"}};
} // namespace IServerRewards

namespace IServerStarPass
{
// The route speaks of user data, and there is no request record, so the handler has to identify
// the player through the call's token before it can answer.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Rewards::Responses::StarPassDataModel>
    GetStarPassSeasonsData{{"IServerStarPass", "GetStarPassSeasonsData", "GetStarPassSeasonsData", "GET",
                            "/api/StarPass/seasonsUserData", "", "", "StarPassDataModel"}};
// The request is an event type, AcceptStarPassSeasonEvent, used here as what the client sends,
// whereas DrapoEvents elsewhere is what the server answers. Success is shown by the absence of an
// error.
inline constexpr Operation<Drapo::Shared::Models::Events::AcceptStarPassSeasonEvent, NoRecord>
    AcceptStarPassSeason{{"IServerStarPass", "AcceptStarPassSeason", "AcceptStarPassSeason", "POST",
                          "/api/StarPass/acceptStarPassSeason", "", "AcceptStarPassSeasonEvent", ""}};
} // namespace IServerStarPass

namespace IServerStorage
{
// Shares the route "/api/storage" with Load and Delete and is told from them by its verb, PUT.
// Route switches go by verb and route together, so a fault for saving leaves loading alone.
inline constexpr Operation<Drapo::Shared::Models::Storage::SaveToStorageRequest, NoRecord> Save{
    {"IServerStorage", "Save", "Save", "PUT", "/api/storage", "", "SaveToStorageRequest", ""}};
// Identifies the value by device and key, both in the query: d1 and look give
// "?deviceId=d1&key=look". A repeat under the same correlation identifier returns the value first
// loaded, even if Save or Delete ran in between, so a read meant to see the change needs a new
// identifier.
inline constexpr Operation<Drapo::Shared::Models::Storage::LoadFromStorageRequest,
                           Drapo::Shared::Models::Storage::LoadFromStorageResponse>
    Load{{"IServerStorage", "Load", "Load", "GET", "/api/storage", "?deviceId={0}&key={1}",
          "LoadFromStorageRequest", "LoadFromStorageResponse"}};
// Its query format is empty, so unlike Load it takes the device and key from a JSON body, sent
// with a DELETE. Code that drops the body of a DELETE request would hand the handler an empty
// request.
inline constexpr Operation<Drapo::Shared::Models::Storage::DeleteFromStorageRequest, NoRecord> Delete{
    {"IServerStorage", "Delete", "Delete", "DELETE", "/api/storage", "", "DeleteFromStorageRequest", ""}};
} // namespace IServerStorage

namespace IServerTapJoy
{
// The same shape as ExchangeIronSourceRewards: no request, DrapoEvents as the result. The handlers
// can share code, but each must be attached by its own descriptor, since attaching one does
// nothing for the other.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Events::DrapoEvents> ExchangeTapJoyRewards{
    {"IServerTapJoy", "ExchangeTapJoyRewards", "ExchangeTapJoyRewards", "POST", "/api/tapjoy/Exchange", "",
     "", "DrapoEvents"}};
} // namespace IServerTapJoy

namespace IServerTime
{
// A repeat with the same correlation identifier gives the time of the first answer, not the
// current one. A client that measures the time must therefore use a fresh identifier for each
// call. Nothing in the call is needed for the answer, so the handler can do without RequirePlayer.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Users::Responses::UtcTimeResponse> GetUtcTime{
    {"IServerTime", "GetUtcTime", "GetUtcTime", "GET", "/api/System/UtcTime", "", "", "UtcTimeResponse"}};
} // namespace IServerTime

namespace IServerUsers
{
// PATCH with a body: the record is in the JSON, the account in the token. The handler needs both,
// and the request may be empty even when the token is good.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::FirebaseLinkRequest,
                           Drapo::Shared::Models::Users::Responses::FirebaseLinkResponse>
    LinkFirebaseCredentials{{"IServerUsers", "LinkFirebaseCredentials", "LinkFirebaseCredentials", "PATCH",
                             "/api/users/linkFirebase", "", "FirebaseLinkRequest", "FirebaseLinkResponse"}};
// Has the shape of VerifyAccess, no record either way, but goes by PATCH, so a REST client that
// sends GET does not reach it. A negative outcome can be told to the caller only by an error.
inline constexpr Operation<NoRecord, NoRecord> VerifyFirebaseProvider{
    {"IServerUsers", "VerifyFirebaseProvider", "VerifyFirebaseProvider", "PATCH",
     "/api/users/verifyFirebaseProvider", "", "", ""}};
// No reply body, so the caller learns of success by the lack of an error. The handler must check
// that a request came before it reads the new token from it, or it would dereference an empty
// optional.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::UpdatePushTokenRequest, NoRecord>
    UpdatePushToken{{"IServerUsers", "UpdatePushToken", "UpdatePushToken", "PUT",
                     "/api/users/updatePushToken", "", "UpdatePushTokenRequest", ""}};
// The reply is an event record, UserNameUpdateEvent, from the Events models and not from the Users
// responses. The route ends in userName, without the Update of the hub method.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::UpdateUserNameRequest,
                           Drapo::Shared::Models::Events::UserNameUpdateEvent>
    UpdateUserName{{"IServerUsers", "UpdateUserName", "UpdateUserName", "PUT", "/api/users/userName", "",
                    "UpdateUserNameRequest", "UserNameUpdateEvent"}};
// The route "/api/users/look" is one letter short of GetUserLooks' "/api/users/looks". The verbs
// differ too, PUT here and GET there, so a mistyped address finds no entry instead of the wrong
// one.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::UpdateUserLookRequest,
                           Drapo::Shared::Models::Looks::UserLookResponse>
    UpdateUserLook{{"IServerUsers", "UpdateUserLook", "UpdateUserLook", "PUT", "/api/users/look", "",
                    "UpdateUserLookRequest", "UserLookResponse"}};
// The id in the query says whose details are wanted, which need not be the caller: the handler
// must not put RequirePlayer's account in its place, though it may still call it to check the
// token.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::FullUserDetailsRequest,
                           Drapo::Shared::Models::Users::Responses::FullUserDetailsResponse>
    GetFullUserDetails{{"IServerUsers", "GetFullUserDetails", "GetFullUserDetails", "GET",
                        "/api/users/details", "?id={0}", "FullUserDetailsRequest",
                        "FullUserDetailsResponse"}};
// Saves what GetOnboardingStatus reads; the two routes differ in their last segment,
// updateOnboardingProgress and getOnboardingProgress, so they do not share an address as the
// storage operations do.
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::SaveOnboardingRequest, NoRecord>
    SaveOnboardingSteps{{"IServerUsers", "SaveOnboardingSteps", "SaveOnboardingSteps", "PUT",
                         "/api/users/updateOnboardingProgress", "", "SaveOnboardingRequest", ""}};
// Reads the progress of the calling player, as there is no request to name another. It should
// answer sensibly for a player for whom SaveOnboardingSteps was never called.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Users::Responses::OnboardingStatusResponse>
    GetOnboardingStatus{{"IServerUsers", "GetOnboardingStatus", "GetOnboardingStatus", "GET",
                         "/api/users/getOnboardingProgress", "", "", "OnboardingStatusResponse"}};
// The placeholders are numbered per operation: take is {1} here because id comes first, while in
// GetViewedChallenges it is {0}. For user 5, ten looks after the first thirty give
// "?id=5&take=10&skip=30".
inline constexpr Operation<Drapo::Shared::Models::Users::Requests::ShortUserLooksRequest,
                           Drapo::Shared::Models::Users::Responses::ShortUserLooksResponse>
    GetUserLooks{{"IServerUsers", "GetUserLooks", "GetUserLooks", "GET", "/api/users/looks",
                  "?id={0}&take={1}&skip={2}", "ShortUserLooksRequest", "ShortUserLooksResponse"}};
// The second DeleteAccount. Its hub method is answered by IServerAccount's entry, so this one is
// reached by DELETE "/api/users/account" alone. Attach the same handler to both, or the outcome
// depends on the transport. The name needs its namespace: with using-directives for both
// contracts, a bare DeleteAccount is ambiguous.
inline constexpr Operation<NoRecord, NoRecord> DeleteAccount{
    {"IServerUsers", "DeleteAccount", "DeleteAccount", "DELETE", "/api/users/account", "", "", ""}};
} // namespace IServerUsers

namespace IServerVoting
{
// The operation's name and its route, votingPairs, share little, so use the descriptor to set its
// route switches. The pairs given out here are what a later Vote is about, so the two handlers
// need common state.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Rewards::Responses::GetVotingResponse>
    GetVotingData{{"IServerVoting", "GetVotingData", "GetVotingData", "GET", "/api/voting/votingPairs", "",
                   "", "GetVotingResponse"}};
// Remembered answers keep a resent vote from being counted twice, as long as it carries the same
// correlation identifier and token. The same vote under a new identifier reaches the handler,
// which must decide for itself whether it still counts.
inline constexpr Operation<Drapo::Shared::Models::Rewards::Requests::VotingRequest,
                           Drapo::Shared::Models::Events::PostVotingEvents>
    Vote{{"IServerVoting", "Vote", "Vote", "POST", "/api/voting/vote", "", "VotingRequest",
          "PostVotingEvents"}};
} // namespace IServerVoting

namespace INetwork
{
// OperationCall offers headers, a token and the server's own address, but not the caller's network
// address. The handler can thus take it only from a header, if one was sent, or answer with a
// fixed value.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Users::Responses::NetworkInformationModel>
    GetNetworkInformation{{"INetwork", "GetNetworkInformation", "GetNetworkInformation", "GET",
                           "/api/Network/ip", "", "", "NetworkInformationModel"}};
} // namespace INetwork

namespace IServerZudaExchange
{
// The operation's name nearly repeats its contract's, so the descriptor is written
// IServerZudaExchange::ZudaExchange. In the route the name is split into a segment each,
// "/api/Zuda/exchange".
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Events::DrapoEvents> ZudaExchange{
    {"IServerZudaExchange", "ZudaExchange", "ZudaExchange", "POST", "/api/Zuda/exchange", "", "",
     "DrapoEvents"}};
} // namespace IServerZudaExchange

namespace IServerTapResearchExchange
{
// The last descriptor, and the last line of All below. The count there, 85, is written by hand: a
// line too many does not compile, but a line too few leaves a null pointer at the end, which a
// loop over the list would dereference. Raise the count and add the line in the same change.
inline constexpr Operation<NoRecord, Drapo::Shared::Models::Events::DrapoEvents> TapResearchExchange{
    {"IServerTapResearchExchange", "TapResearchExchange", "TapResearchExchange", "POST",
     "/api/TapResearch/exchange", "", "", "DrapoEvents"}};
} // namespace IServerTapResearchExchange

// In contract order, each contract's operations in their declared order.
inline constexpr std::array<const OperationInfo*, 85> All{{
    &IServerAccount::VerifyAccess.Info,
    &IServerAccount::IsAccountDeleted.Info,
    &IServerAccount::CreateNewAccount.Info,
    &IServerAccount::LoadExistingAccountOrCreateNew.Info,
    &IServerAccount::IsProgressConnectedToFirebase.Info,
    &IServerAccount::LoadProgressFromOrSaveToFirebaseAfterTutorial.Info,
    &IServerAccount::SaveProgressToFirebase.Info,
    &IServerAccount::DeleteAccount.Info,
    &IServerAccount::LoadProgressFromFirebase.Info,
    &IServerAccount::GetConnectedSignInProviders.Info,
    &IServerAnalytics::CollectEvents.Info,
    &IServerAnalytics::CollectInstallationId.Info,
    &IServerAuthentication::RegisterUserAnonymously.Info,
    &IServerAuthentication::RegisterUserViaFirebase.Info,
    &IServerAuthentication::IsUserRegistered.Info,
    &IServerAuthentication::LoginAnonymously.Info,
    &IServerAuthentication::LoginViaFirebase.Info,
    &IServerAuthentication::LoginViaRecoverableFacebook.Info,
    &IServerBalance::GetBalance.Info,
    &IServerBalance::ExchangeCurrency.Info,
    &IServerBalance::BuyMerchandise.Info,
    &IServerChallenges::GetViewedChallenges.Info,
    &IServerChallenges::GetAllChallenges.Info,
    &IServerChallenges::SubmitLook.Info,
    &IServerChallenges::SubmitCompressedLook.Info,
    &IServerChallenges::MarkChallengeViewed.Info,
    &IServerChallenges::GetLabelColors.Info,
    &IUploadLookImage::UploadLookImage.Info,
    &IServerCloset::OwnDressup.Info,
    &IServerCloset::OwnClothes.Info,
    &IServerCloset::OwnHair.Info,
    &IServerCloset::OwnMakeup.Info,
    &IServerCloset::OwnTattoos.Info,
    &IServerCloset::OwnSticker.Info,
    &IServerCloset::RenewClothes.Info,
    &IServerDailyGifts::GetDailyGift.Info,
    &IServerDailyGifts::ClaimDailyGift.Info,
    &IServerDailyGifts::ClaimDailyGiftAfterSubscription.Info,
    &IServerDoomsday::RegisterAccessTokenValidationFailure.Info,
    &IServerHolidayGifts::ClaimHolidayGift.Info,
    &IServerInitialization::InitializeClient.Info,
    &IServerInitialization::InitializeTutorial.Info,
    &IServerInitialization::UpdateLanguage.Info,
    &IServerInitialization::GetLooksMetadata.Info,
    &IServerInitialization::GetAllClothes.Info,
    &IServerInitialization::GetCompressedAllClothes.Info,
    &IServerInitialization::GetClothesCategories.Info,
    &IServerInitialization::GetSkinTones.Info,
    &IServerInitialization::GetCollections.Info,
    &IServerInitialization::GetColors.Info,
    &IServerInitialization::GetStyles.Info,
    &IServerInitialization::GetMakeups.Info,
    &IServerInitialization::GetHairGroups.Info,
    &IServerInitialization::GetStickers.Info,
    &IServerInitialization::GetLevels.Info,
    &IServerInitialization::GetLastHardUpdateDateTime.Info,
    &IServerIronSource::ExchangeIronSourceRewards.Info,
    &IServerNews::GetActualPopups.Info,
    &IServerNews::GetPopupMetadata.Info,
    &IServerRewards::ClaimChallengeRewards.Info,
    &IServerRewards::ClaimLevelRewards.Info,
    &IServerRewards::ClaimUserStarPassRewards.Info,
    &IServerRewards::ClaimStreakReward.Info,
    &IServerStarPass::GetStarPassSeasonsData.Info,
    &IServerStarPass::AcceptStarPassSeason.Info,
    &IServerStorage::Save.Info,
    &IServerStorage::Load.Info,
    &IServerStorage::Delete.Info,
    &IServerTapJoy::ExchangeTapJoyRewards.Info,
    &IServerTime::GetUtcTime.Info,
    &IServerUsers::LinkFirebaseCredentials.Info,
    &IServerUsers::VerifyFirebaseProvider.Info,
    &IServerUsers::UpdatePushToken.Info,
    &IServerUsers::UpdateUserName.Info,
    &IServerUsers::UpdateUserLook.Info,
    &IServerUsers::GetFullUserDetails.Info,
    &IServerUsers::SaveOnboardingSteps.Info,
    &IServerUsers::GetOnboardingStatus.Info,
    &IServerUsers::GetUserLooks.Info,
    &IServerUsers::DeleteAccount.Info,
    &IServerVoting::GetVotingData.Info,
    &IServerVoting::Vote.Info,
    &INetwork::GetNetworkInformation.Info,
    &IServerZudaExchange::ZudaExchange.Info,
    &IServerTapResearchExchange::TapResearchExchange.Info,
}};

} // namespace DevServer::Operations
