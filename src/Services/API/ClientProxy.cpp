#include "Services/API/ClientProxy.h"

#include "Drapo/Client/HubrixClient.h"
#include "Platform/Core/Exceptions.h"
#include "Services/API/HttpClient.h"

namespace Drapo::ApplicationLayer::API
{

namespace Models = Shared::Models;

ClientProxy::ClientProxy(std::shared_ptr<HttpClient> httpClient,
                         std::shared_ptr<Client::HubrixClient> hubrixClient,
                         std::shared_ptr<ApiProvider::IApiProviderService> settingsProvider)
    : _httpClient(std::move(httpClient)), _hubrixClient(std::move(hubrixClient)),
      _settingsProvider(std::move(settingsProvider))
{
}

ClientProxy::~ClientProxy() = default;

bool ClientProxy::HubChosen() const
{
    return _settingsProvider->GetSettings().Connection() == std::optional<std::string>(HubConnection);
}

Client::IServerConnection& ClientProxy::Connection() const
{
    if (HubChosen())
        return *_hubrixClient;
    return *_httpClient;
}

Shared::IServerContract& ClientProxy::Contract() const
{
    if (HubChosen())
        return *_hubrixClient;
    return *_httpClient;
}

Client::ServerConnectionEvent<Client::ServerConnectionErrorEventArgs>& ClientProxy::OnError()
{
    return Connection().OnError();
}

Client::ServerConnectionEvent<Client::ServerConnectionMessageEventArgs>& ClientProxy::OnInformation()
{
    return Connection().OnInformation();
}

Client::ServerConnectionEvent<Client::ServerConnectionSuccessfulMessageEventArgs>& ClientProxy::OnCompleted()
{
    return Connection().OnCompleted();
}

Client::ServerConnectionEvent<Client::ServerConnectionTraceEventArgs>& ClientProxy::OnTrace()
{
    return Connection().OnTrace();
}

void ClientProxy::UnsubscribeEventHandlers()
{
    Connection().UnsubscribeEventHandlers();
}

bool ClientProxy::Connected() const
{
    return Connection().Connected();
}

std::string ClientProxy::BaseUrl() const
{
    return Connection().BaseUrl();
}

std::optional<std::string> ClientProxy::AccessToken() const
{
    return Connection().AccessToken();
}

Platform::Task<> ClientProxy::Connect(std::string baseUrl)
{
    return Connection().Connect(std::move(baseUrl));
}

Platform::Task<bool> ClientProxy::Reconnect()
{
    return Connection().Reconnect();
}

Platform::Task<> ClientProxy::SetAccessToken(std::optional<std::string> accessToken)
{
    return Connection().SetAccessToken(std::move(accessToken));
}

Platform::Task<> ClientProxy::SetLanguage(Models::Common::Bidirectional::Language language)
{
    return Connection().SetLanguage(language);
}

Platform::Task<bool> ClientProxy::VerifyAccessToken()
{
    return Connection().VerifyAccessToken();
}

void ClientProxy::CancelRunningTasks()
{
    Connection().CancelRunningTasks();
}

void ClientProxy::OnAppReboot()
{
    CancelRunningTasks();
}

void ClientProxy::OnAppQuit()
{
    CancelRunningTasks();
}

void ClientProxy::Dispose()
{
    if (HubChosen())
        _hubrixClient->Dispose();
}

Platform::Task<> ClientProxy::IServerAccountDeleteAccount()
{
    return static_cast<Shared::IServerAccount&>(Contract()).DeleteAccount();
}

Platform::Task<> ClientProxy::IServerUsersDeleteAccount()
{
    return static_cast<Shared::IServerUsers&>(Contract()).DeleteAccount();
}

// IServerAccount
Platform::Task<> ClientProxy::VerifyAccess()
{
    return Contract().VerifyAccess();
}

Platform::Task<Models::Account::Responses::AccountDeletedResponse>
ClientProxy::IsAccountDeleted(std::optional<Models::Account::Requests::AccountDeletedRequest> request)
{
    return Contract().IsAccountDeleted(std::move(request));
}

Platform::Task<Models::Account::Responses::AccountAccessTokenResponse>
ClientProxy::CreateNewAccount(std::optional<Models::Account::Requests::CreateNewAccountRequest> request)
{
    return Contract().CreateNewAccount(std::move(request));
}

Platform::Task<Models::Account::Responses::AccountAccessTokenResponse>
ClientProxy::LoadExistingAccountOrCreateNew(
    std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return Contract().LoadExistingAccountOrCreateNew(std::move(request));
}

Platform::Task<Models::Account::Responses::ProgressConnectedToFirebaseResponse>
ClientProxy::IsProgressConnectedToFirebase()
{
    return Contract().IsProgressConnectedToFirebase();
}

Platform::Task<Models::Account::Responses::AccountAccessTokenResponse>
ClientProxy::LoadProgressFromOrSaveToFirebaseAfterTutorial(
    std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return Contract().LoadProgressFromOrSaveToFirebaseAfterTutorial(std::move(request));
}

Platform::Task<Models::Account::Responses::SaveProgressToFirebaseResponse>
ClientProxy::SaveProgressToFirebase(std::optional<Models::Account::Requests::FirebaseTokenRequest> request)
{
    return Contract().SaveProgressToFirebase(std::move(request));
}

Platform::Task<Models::Account::Responses::NullableAccessTokenResponse> ClientProxy::LoadProgressFromFirebase(
    std::optional<Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
{
    return Contract().LoadProgressFromFirebase(std::move(request));
}

Platform::Task<Models::Account::Responses::ConnectedSignInProvidersResponse>
ClientProxy::GetConnectedSignInProviders()
{
    return Contract().GetConnectedSignInProviders();
}

// IServerAnalytics
Platform::Task<>
ClientProxy::CollectEvents(std::optional<Models::Users::Requests::CollectEventsRequest> request)
{
    return Contract().CollectEvents(std::move(request));
}

Platform::Task<Models::Users::Responses::InstallationDataAnalyticsCollectResponse>
ClientProxy::CollectInstallationId(
    std::optional<Models::Users::Requests::InstallationDataAnalyticsCollectRequest> request)
{
    return Contract().CollectInstallationId(std::move(request));
}

// IServerAuthentication
Platform::Task<std::optional<Models::Users::Responses::UserRegistrationResult>>
ClientProxy::RegisterUserAnonymously(std::optional<Models::Users::Requests::UserRegistrationRequest> request)
{
    return Contract().RegisterUserAnonymously(std::move(request));
}

Platform::Task<std::optional<Models::Users::Responses::UserRegistrationResult>>
ClientProxy::RegisterUserViaFirebase(
    std::optional<Models::Users::Requests::FirebaseRegistrationRequest> request)
{
    return Contract().RegisterUserViaFirebase(std::move(request));
}

Platform::Task<std::optional<Models::Users::Responses::UserRegisteredResponse>>
ClientProxy::IsUserRegistered(std::optional<Models::Users::Requests::UserRegisteredRequest> request)
{
    return Contract().IsUserRegistered(std::move(request));
}

Platform::Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
ClientProxy::LoginAnonymously(std::optional<Models::Users::Requests::AnonymousLoginRequest> request)
{
    return Contract().LoginAnonymously(std::move(request));
}

Platform::Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
ClientProxy::LoginViaFirebase(std::optional<Models::Users::Requests::FirebaseLoginRequest> request)
{
    return Contract().LoginViaFirebase(std::move(request));
}

Platform::Task<std::optional<Models::Users::Responses::AccessTokenResponse>>
ClientProxy::LoginViaRecoverableFacebook(
    std::optional<Models::Users::Requests::RecoverableFacebookLoginRequest> request)
{
    return Contract().LoginViaRecoverableFacebook(std::move(request));
}

// IServerBalance
Platform::Task<Models::Balance::BalanceModel> ClientProxy::GetBalance()
{
    return Contract().GetBalance();
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::ExchangeCurrency(std::optional<Models::Balance::ExchangeRequest> request)
{
    return Contract().ExchangeCurrency(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::BuyMerchandise(std::optional<Models::Balance::BuyMerchandiseRequest> request)
{
    return Contract().BuyMerchandise(std::move(request));
}

// IServerChallenges
Platform::Task<Models::Rewards::Responses::ViewedChallengesResponse>
ClientProxy::GetViewedChallenges(std::optional<Models::Rewards::Requests::ViewedChallengesRequest> request)
{
    return Contract().GetViewedChallenges(std::move(request));
}

Platform::Task<Models::Rewards::Responses::AllChallengesResponse>
ClientProxy::GetAllChallenges(std::optional<Models::Rewards::Requests::AllChallengesRequest> request)
{
    return Contract().GetAllChallenges(std::move(request));
}

Platform::Task<Models::Events::SubmitChallengeLookEvents>
ClientProxy::SubmitLook(std::optional<Models::Rewards::Requests::SubmitChallengeLookModel> request)
{
    return Contract().SubmitLook(std::move(request));
}

Platform::Task<Models::Events::SubmitChallengeLookEvents> ClientProxy::SubmitCompressedLook(
    std::optional<Models::Compressed<Models::Rewards::Requests::SubmitChallengeLookModel>> request)
{
    return Contract().SubmitCompressedLook(std::move(request));
}

Platform::Task<std::optional<Models::Rewards::Responses::UserChallengeResultModel>>
ClientProxy::MarkChallengeViewed(std::optional<Models::Rewards::Requests::ViewUserChallengeRequest> request)
{
    return Contract().MarkChallengeViewed(std::move(request));
}

Platform::Task<std::optional<Models::Rewards::Responses::LabelColorsResponse>> ClientProxy::GetLabelColors()
{
    // Refused here, whichever transport is chosen: neither sees the call.
    throw Platform::NotImplementedException("GetLabelColors is not offered by the client proxy.");
}

// IUploadLookImage
Platform::Task<> ClientProxy::UploadLookImage(Models::Rewards::Requests::UploadLookModel request,
                                              Platform::CancellationToken cancellationToken)
{
    return Contract().UploadLookImage(std::move(request), std::move(cancellationToken));
}

// IServerCloset
Platform::Task<Models::Events::DrapoEvents>
ClientProxy::OwnDressup(std::optional<Models::Dressup::Requests::OwnDressupRequest> request)
{
    return Contract().OwnDressup(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::OwnClothes(std::optional<Models::Dressup::Requests::OwnClothesRequest> request)
{
    return Contract().OwnClothes(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::OwnHair(std::optional<Models::Dressup::Requests::OwnHairRequest> request)
{
    return Contract().OwnHair(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::OwnMakeup(std::optional<Models::Dressup::Requests::OwnMakeupRequest> request)
{
    return Contract().OwnMakeup(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::OwnTattoos(std::optional<Models::Dressup::Requests::OwnTattooRequest> request)
{
    return Contract().OwnTattoos(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::OwnSticker(std::optional<Models::Dressup::Requests::OwnStickerRequest> request)
{
    return Contract().OwnSticker(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::RenewClothes(std::optional<Models::Dressup::Requests::RenewClothesRequest> request)
{
    return Contract().RenewClothes(std::move(request));
}

// IServerDailyGifts
Platform::Task<Models::Rewards::Responses::DailyGiftResponse> ClientProxy::GetDailyGift()
{
    return Contract().GetDailyGift();
}

Platform::Task<Models::Events::ClaimDailyGiftResponse> ClientProxy::ClaimDailyGift()
{
    return Contract().ClaimDailyGift();
}

Platform::Task<Models::Events::DrapoEvents> ClientProxy::ClaimDailyGiftAfterSubscription(
    std::optional<Models::Rewards::Requests::ClaimDailyGiftAfterSubscriptionRequest> request)
{
    return Contract().ClaimDailyGiftAfterSubscription(std::move(request));
}

// IServerDoomsday
Platform::Task<> ClientProxy::RegisterAccessTokenValidationFailure(
    std::optional<Models::Doomsday::AccessTokenValidationFailure> request)
{
    return Contract().RegisterAccessTokenValidationFailure(std::move(request));
}

// IServerHolidayGifts
Platform::Task<Models::Events::DrapoEvents> ClientProxy::ClaimHolidayGift()
{
    return Contract().ClaimHolidayGift();
}

// IServerInitialization
Platform::Task<Models::Compressed<Models::Users::Responses::InitializationResponse>>
ClientProxy::InitializeClient(std::optional<Models::Users::Requests::InitializationRequest> request)
{
    return Contract().InitializeClient(std::move(request));
}

Platform::Task<Models::Compressed<Models::Users::Responses::TutorialInitializationResponse>>
ClientProxy::InitializeTutorial(std::optional<Models::Users::Requests::TutorialInitializationRequest> request)
{
    return Contract().InitializeTutorial(std::move(request));
}

Platform::Task<Models::Users::Responses::UpdateLanguageResponse>
ClientProxy::UpdateLanguage(std::optional<Models::Users::Requests::UpdateUserLanguageRequest> request)
{
    return Contract().UpdateLanguage(std::move(request));
}

Platform::Task<Models::Looks::LooksMetadata> ClientProxy::GetLooksMetadata()
{
    return Contract().GetLooksMetadata();
}

Platform::Task<Models::Dressup::Bidirectional::AllClothesResponse> ClientProxy::GetAllClothes()
{
    return Contract().GetAllClothes();
}

Platform::Task<Models::Compressed<Models::Dressup::Bidirectional::AllClothesResponse>>
ClientProxy::GetCompressedAllClothes()
{
    return Contract().GetCompressedAllClothes();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::CategoryModel>>
ClientProxy::GetClothesCategories()
{
    return Contract().GetClothesCategories();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::SkinToneResponse>>
ClientProxy::GetSkinTones()
{
    return Contract().GetSkinTones();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::CollectionModel>>
ClientProxy::GetCollections()
{
    return Contract().GetCollections();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::ColorModel>> ClientProxy::GetColors()
{
    return Contract().GetColors();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::StyleModel>> ClientProxy::GetStyles()
{
    return Contract().GetStyles();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::MakeupModel>>
ClientProxy::GetMakeups()
{
    return Contract().GetMakeups();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::HairGroupModel>>
ClientProxy::GetHairGroups()
{
    return Contract().GetHairGroups();
}

Platform::Task<Models::HashedCollection<Models::Dressup::Bidirectional::StickerModel>>
ClientProxy::GetStickers()
{
    return Contract().GetStickers();
}

Platform::Task<Models::HashedCollection<Models::Rewards::Responses::LevelModel>> ClientProxy::GetLevels()
{
    return Contract().GetLevels();
}

Platform::Task<Models::Users::Responses::LastHardUpdateDateTimeResponse>
ClientProxy::GetLastHardUpdateDateTime()
{
    return Contract().GetLastHardUpdateDateTime();
}

// IServerIronSource
Platform::Task<Models::Events::DrapoEvents> ClientProxy::ExchangeIronSourceRewards()
{
    return Contract().ExchangeIronSourceRewards();
}

// IServerNews
Platform::Task<Models::Users::Responses::InformationalPopupsResponse>
ClientProxy::GetActualPopups(std::optional<Models::Users::Requests::InformationalPopupsRequest> request)
{
    return Contract().GetActualPopups(std::move(request));
}

Platform::Task<Models::Users::Responses::InformationalPopupMetadata> ClientProxy::GetPopupMetadata()
{
    return Contract().GetPopupMetadata();
}

// IServerRewards
Platform::Task<Models::Events::DrapoEvents> ClientProxy::ClaimChallengeRewards(
    std::optional<Models::Rewards::Requests::ClaimChallengeRewardsRequest> request)
{
    return Contract().ClaimChallengeRewards(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::ClaimLevelRewards(std::optional<Models::Rewards::Requests::ClaimLevelRewardsRequest> request)
{
    return Contract().ClaimLevelRewards(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents> ClientProxy::ClaimUserStarPassRewards(
    std::optional<Models::Rewards::Requests::ClaimStarPassRewardsRequest> request)
{
    return Contract().ClaimUserStarPassRewards(std::move(request));
}

Platform::Task<Models::Events::DrapoEvents>
ClientProxy::ClaimStreakReward(std::optional<Models::Rewards::Requests::ClaimStreakRewardRequest> request)
{
    return Contract().ClaimStreakReward(std::move(request));
}

// IServerStarPass
Platform::Task<Models::Rewards::Responses::StarPassDataModel> ClientProxy::GetStarPassSeasonsData()
{
    return Contract().GetStarPassSeasonsData();
}

Platform::Task<>
ClientProxy::AcceptStarPassSeason(std::optional<Models::Events::AcceptStarPassSeasonEvent> request)
{
    return Contract().AcceptStarPassSeason(std::move(request));
}

// IServerStorage
Platform::Task<> ClientProxy::Save(std::optional<Models::Storage::SaveToStorageRequest> request)
{
    return Contract().Save(std::move(request));
}

Platform::Task<Models::Storage::LoadFromStorageResponse>
ClientProxy::Load(std::optional<Models::Storage::LoadFromStorageRequest> request)
{
    return Contract().Load(std::move(request));
}

Platform::Task<> ClientProxy::Delete(std::optional<Models::Storage::DeleteFromStorageRequest> request)
{
    return Contract().Delete(std::move(request));
}

// IServerTapJoy
Platform::Task<Models::Events::DrapoEvents> ClientProxy::ExchangeTapJoyRewards()
{
    return Contract().ExchangeTapJoyRewards();
}

// IServerTime
Platform::Task<Models::Users::Responses::UtcTimeResponse> ClientProxy::GetUtcTime()
{
    return Contract().GetUtcTime();
}

// IServerUsers
Platform::Task<Models::Users::Responses::FirebaseLinkResponse>
ClientProxy::LinkFirebaseCredentials(std::optional<Models::Users::Requests::FirebaseLinkRequest> request)
{
    return Contract().LinkFirebaseCredentials(std::move(request));
}

Platform::Task<> ClientProxy::VerifyFirebaseProvider()
{
    return Contract().VerifyFirebaseProvider();
}

Platform::Task<>
ClientProxy::UpdatePushToken(std::optional<Models::Users::Requests::UpdatePushTokenRequest> request)
{
    return Contract().UpdatePushToken(std::move(request));
}

Platform::Task<Models::Events::UserNameUpdateEvent>
ClientProxy::UpdateUserName(std::optional<Models::Users::Requests::UpdateUserNameRequest> request)
{
    return Contract().UpdateUserName(std::move(request));
}

Platform::Task<Models::Looks::UserLookResponse>
ClientProxy::UpdateUserLook(std::optional<Models::Users::Requests::UpdateUserLookRequest> request)
{
    return Contract().UpdateUserLook(std::move(request));
}

Platform::Task<Models::Users::Responses::FullUserDetailsResponse>
ClientProxy::GetFullUserDetails(std::optional<Models::Users::Requests::FullUserDetailsRequest> request)
{
    return Contract().GetFullUserDetails(std::move(request));
}

Platform::Task<>
ClientProxy::SaveOnboardingSteps(std::optional<Models::Users::Requests::SaveOnboardingRequest> request)
{
    return Contract().SaveOnboardingSteps(std::move(request));
}

Platform::Task<Models::Users::Responses::OnboardingStatusResponse> ClientProxy::GetOnboardingStatus()
{
    return Contract().GetOnboardingStatus();
}

Platform::Task<Models::Users::Responses::ShortUserLooksResponse>
ClientProxy::GetUserLooks(std::optional<Models::Users::Requests::ShortUserLooksRequest> request)
{
    return Contract().GetUserLooks(std::move(request));
}

// IServerVoting
Platform::Task<Models::Rewards::Responses::GetVotingResponse> ClientProxy::GetVotingData()
{
    return Contract().GetVotingData();
}

Platform::Task<Models::Events::PostVotingEvents>
ClientProxy::Vote(std::optional<Models::Rewards::Requests::VotingRequest> request)
{
    return Contract().Vote(std::move(request));
}

// INetwork
Platform::Task<Models::Users::Responses::NetworkInformationModel> ClientProxy::GetNetworkInformation()
{
    return Contract().GetNetworkInformation();
}

// IServerZudaExchange
Platform::Task<Models::Events::DrapoEvents> ClientProxy::ZudaExchange()
{
    return Contract().ZudaExchange();
}

// IServerTapResearchExchange
Platform::Task<Models::Events::DrapoEvents> ClientProxy::TapResearchExchange()
{
    return Contract().TapResearchExchange();
}

} // namespace Drapo::ApplicationLayer::API
