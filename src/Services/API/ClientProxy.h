#pragma once

#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Client/IServerConnection.h"
#include "Api/LifeCycle/IAppQuitListener.h"
#include "Api/LifeCycle/IAppRebootListener.h"
#include "Api/Server/IServerContract.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::Client
{
class HubrixClient;
}

namespace Drapo::ApplicationLayer::API
{

class HttpClient;

// The one object behind every server contract and the connection contract. Each member, at each
// call, goes to the transport that the live endpoint settings name: the hub client when
// `Connection` is exactly "Hubrix" (ordinal, case-sensitive; none is not), the REST client
// otherwise. Nothing is cached, so a change of the setting applies from the very next member.
// The proxy adds nothing to a call: the same arguments, the same result, the same failure; it
// neither catches, retries nor logs. An event handler is attached to the transport chosen when it
// was added and stays there after a switch (whoever switches subscribes again).
//
// `GetLabelColors` is refused here: it throws NotImplementedException from the call, and no
// transport sees it. A reboot and a quit cancel the running calls of the transport chosen at
// that moment only; `Dispose` disposes the hub client when it is the chosen one. Main thread only.
class ClientProxy final : public Client::IServerConnection,
                          public Shared::IServerContract,
                          public Api::LifeCycle::IAppRebootListener,
                          public Api::LifeCycle::IAppQuitListener,
                          public Platform::IDisposable
{
public:
    static constexpr const char* HubConnection = "Hubrix";

    using Inject =
        Platform::DI::Constructor<std::shared_ptr<HttpClient>, std::shared_ptr<Client::HubrixClient>,
                                  std::shared_ptr<ApiProvider::IApiProviderService>>;

    ClientProxy(std::shared_ptr<HttpClient> httpClient, std::shared_ptr<Client::HubrixClient> hubrixClient,
                std::shared_ptr<ApiProvider::IApiProviderService> settingsProvider);
    ~ClientProxy() override;

    // IServerConnection
    Client::ServerConnectionEvent<Client::ServerConnectionErrorEventArgs>& OnError() override;
    Client::ServerConnectionEvent<Client::ServerConnectionMessageEventArgs>& OnInformation() override;
    Client::ServerConnectionEvent<Client::ServerConnectionSuccessfulMessageEventArgs>& OnCompleted() override;
    Client::ServerConnectionEvent<Client::ServerConnectionTraceEventArgs>& OnTrace() override;
    void UnsubscribeEventHandlers() override;
    bool Connected() const override;
    std::string BaseUrl() const override;
    std::optional<std::string> AccessToken() const override;
    Platform::Task<> Connect(std::string baseUrl) override;
    Platform::Task<bool> Reconnect() override;
    Platform::Task<> SetAccessToken(std::optional<std::string> accessToken) override;
    Platform::Task<> SetLanguage(Shared::Models::Common::Bidirectional::Language language) override;
    Platform::Task<bool> VerifyAccessToken() override;
    void CancelRunningTasks() override;

    // IAppRebootListener, IAppQuitListener: cancel the chosen transport's running calls.
    void OnAppReboot() override;
    void OnAppQuit() override;
    void Dispose() override;

    // IServerAccount
    Platform::Task<> VerifyAccess() override;
    Platform::Task<Shared::Models::Account::Responses::AccountDeletedResponse> IsAccountDeleted(
        std::optional<Shared::Models::Account::Requests::AccountDeletedRequest> request) override;
    Platform::Task<Shared::Models::Account::Responses::AccountAccessTokenResponse> CreateNewAccount(
        std::optional<Shared::Models::Account::Requests::CreateNewAccountRequest> request) override;
    Platform::Task<Shared::Models::Account::Responses::AccountAccessTokenResponse>
    LoadExistingAccountOrCreateNew(
        std::optional<Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
        override;
    Platform::Task<Shared::Models::Account::Responses::ProgressConnectedToFirebaseResponse>
    IsProgressConnectedToFirebase() override;
    Platform::Task<Shared::Models::Account::Responses::AccountAccessTokenResponse>
    LoadProgressFromOrSaveToFirebaseAfterTutorial(
        std::optional<Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
        override;
    Platform::Task<Shared::Models::Account::Responses::SaveProgressToFirebaseResponse> SaveProgressToFirebase(
        std::optional<Shared::Models::Account::Requests::FirebaseTokenRequest> request) override;
    Platform::Task<Shared::Models::Account::Responses::NullableAccessTokenResponse> LoadProgressFromFirebase(
        std::optional<Shared::Models::Account::Requests::FirebaseTokenWithDeviceTypeRequest> request)
        override;
    Platform::Task<Shared::Models::Account::Responses::ConnectedSignInProvidersResponse>
    GetConnectedSignInProviders() override;
    // IServerAnalytics
    Platform::Task<>
    CollectEvents(std::optional<Shared::Models::Users::Requests::CollectEventsRequest> request) override;
    Platform::Task<Shared::Models::Users::Responses::InstallationDataAnalyticsCollectResponse>
    CollectInstallationId(
        std::optional<Shared::Models::Users::Requests::InstallationDataAnalyticsCollectRequest> request)
        override;
    // IServerAuthentication
    Platform::Task<std::optional<Shared::Models::Users::Responses::UserRegistrationResult>>
    RegisterUserAnonymously(
        std::optional<Shared::Models::Users::Requests::UserRegistrationRequest> request) override;
    Platform::Task<std::optional<Shared::Models::Users::Responses::UserRegistrationResult>>
    RegisterUserViaFirebase(
        std::optional<Shared::Models::Users::Requests::FirebaseRegistrationRequest> request) override;
    Platform::Task<std::optional<Shared::Models::Users::Responses::UserRegisteredResponse>>
    IsUserRegistered(std::optional<Shared::Models::Users::Requests::UserRegisteredRequest> request) override;
    Platform::Task<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>
    LoginAnonymously(std::optional<Shared::Models::Users::Requests::AnonymousLoginRequest> request) override;
    Platform::Task<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>
    LoginViaFirebase(std::optional<Shared::Models::Users::Requests::FirebaseLoginRequest> request) override;
    Platform::Task<std::optional<Shared::Models::Users::Responses::AccessTokenResponse>>
    LoginViaRecoverableFacebook(
        std::optional<Shared::Models::Users::Requests::RecoverableFacebookLoginRequest> request) override;
    // IServerBalance
    Platform::Task<Shared::Models::Balance::BalanceModel> GetBalance() override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    ExchangeCurrency(std::optional<Shared::Models::Balance::ExchangeRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    BuyMerchandise(std::optional<Shared::Models::Balance::BuyMerchandiseRequest> request) override;
    // IServerChallenges
    Platform::Task<Shared::Models::Rewards::Responses::ViewedChallengesResponse> GetViewedChallenges(
        std::optional<Shared::Models::Rewards::Requests::ViewedChallengesRequest> request) override;
    Platform::Task<Shared::Models::Rewards::Responses::AllChallengesResponse>
    GetAllChallenges(std::optional<Shared::Models::Rewards::Requests::AllChallengesRequest> request) override;
    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents>
    SubmitLook(std::optional<Shared::Models::Rewards::Requests::SubmitChallengeLookModel> request) override;
    Platform::Task<Shared::Models::Events::SubmitChallengeLookEvents> SubmitCompressedLook(
        std::optional<Shared::Models::Compressed<Shared::Models::Rewards::Requests::SubmitChallengeLookModel>>
            request) override;
    Platform::Task<std::optional<Shared::Models::Rewards::Responses::UserChallengeResultModel>>
    MarkChallengeViewed(
        std::optional<Shared::Models::Rewards::Requests::ViewUserChallengeRequest> request) override;
    Platform::Task<std::optional<Shared::Models::Rewards::Responses::LabelColorsResponse>>
    GetLabelColors() override;
    // IUploadLookImage
    Platform::Task<> UploadLookImage(Shared::Models::Rewards::Requests::UploadLookModel request,
                                     Platform::CancellationToken cancellationToken) override;
    // IServerCloset
    Platform::Task<Shared::Models::Events::DrapoEvents>
    OwnDressup(std::optional<Shared::Models::Dressup::Requests::OwnDressupRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    OwnClothes(std::optional<Shared::Models::Dressup::Requests::OwnClothesRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    OwnHair(std::optional<Shared::Models::Dressup::Requests::OwnHairRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    OwnMakeup(std::optional<Shared::Models::Dressup::Requests::OwnMakeupRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    OwnTattoos(std::optional<Shared::Models::Dressup::Requests::OwnTattooRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    OwnSticker(std::optional<Shared::Models::Dressup::Requests::OwnStickerRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents>
    RenewClothes(std::optional<Shared::Models::Dressup::Requests::RenewClothesRequest> request) override;
    // IServerDailyGifts
    Platform::Task<Shared::Models::Rewards::Responses::DailyGiftResponse> GetDailyGift() override;
    Platform::Task<Shared::Models::Events::ClaimDailyGiftResponse> ClaimDailyGift() override;
    Platform::Task<Shared::Models::Events::DrapoEvents> ClaimDailyGiftAfterSubscription(
        std::optional<Shared::Models::Rewards::Requests::ClaimDailyGiftAfterSubscriptionRequest> request)
        override;
    // IServerDoomsday
    Platform::Task<> RegisterAccessTokenValidationFailure(
        std::optional<Shared::Models::Doomsday::AccessTokenValidationFailure> request) override;
    // IServerHolidayGifts
    Platform::Task<Shared::Models::Events::DrapoEvents> ClaimHolidayGift() override;
    // IServerInitialization
    Platform::Task<Shared::Models::Compressed<Shared::Models::Users::Responses::InitializationResponse>>
    InitializeClient(std::optional<Shared::Models::Users::Requests::InitializationRequest> request) override;
    Platform::Task<
        Shared::Models::Compressed<Shared::Models::Users::Responses::TutorialInitializationResponse>>
    InitializeTutorial(
        std::optional<Shared::Models::Users::Requests::TutorialInitializationRequest> request) override;
    Platform::Task<Shared::Models::Users::Responses::UpdateLanguageResponse> UpdateLanguage(
        std::optional<Shared::Models::Users::Requests::UpdateUserLanguageRequest> request) override;
    Platform::Task<Shared::Models::Looks::LooksMetadata> GetLooksMetadata() override;
    Platform::Task<Shared::Models::Dressup::Bidirectional::AllClothesResponse> GetAllClothes() override;
    Platform::Task<Shared::Models::Compressed<Shared::Models::Dressup::Bidirectional::AllClothesResponse>>
    GetCompressedAllClothes() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::CategoryModel>>
    GetClothesCategories() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::SkinToneResponse>>
    GetSkinTones() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::CollectionModel>>
    GetCollections() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::ColorModel>>
    GetColors() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::StyleModel>>
    GetStyles() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::MakeupModel>>
    GetMakeups() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::HairGroupModel>>
    GetHairGroups() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Dressup::Bidirectional::StickerModel>>
    GetStickers() override;
    Platform::Task<Shared::Models::HashedCollection<Shared::Models::Rewards::Responses::LevelModel>>
    GetLevels() override;
    Platform::Task<Shared::Models::Users::Responses::LastHardUpdateDateTimeResponse>
    GetLastHardUpdateDateTime() override;
    // IServerIronSource
    Platform::Task<Shared::Models::Events::DrapoEvents> ExchangeIronSourceRewards() override;
    // IServerNews
    Platform::Task<Shared::Models::Users::Responses::InformationalPopupsResponse> GetActualPopups(
        std::optional<Shared::Models::Users::Requests::InformationalPopupsRequest> request) override;
    Platform::Task<Shared::Models::Users::Responses::InformationalPopupMetadata> GetPopupMetadata() override;
    // IServerRewards
    Platform::Task<Shared::Models::Events::DrapoEvents> ClaimChallengeRewards(
        std::optional<Shared::Models::Rewards::Requests::ClaimChallengeRewardsRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents> ClaimLevelRewards(
        std::optional<Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents> ClaimUserStarPassRewards(
        std::optional<Shared::Models::Rewards::Requests::ClaimStarPassRewardsRequest> request) override;
    Platform::Task<Shared::Models::Events::DrapoEvents> ClaimStreakReward(
        std::optional<Shared::Models::Rewards::Requests::ClaimStreakRewardRequest> request) override;
    // IServerStarPass
    Platform::Task<Shared::Models::Rewards::Responses::StarPassDataModel> GetStarPassSeasonsData() override;
    Platform::Task<>
    AcceptStarPassSeason(std::optional<Shared::Models::Events::AcceptStarPassSeasonEvent> request) override;
    // IServerStorage
    Platform::Task<> Save(std::optional<Shared::Models::Storage::SaveToStorageRequest> request) override;
    Platform::Task<Shared::Models::Storage::LoadFromStorageResponse>
    Load(std::optional<Shared::Models::Storage::LoadFromStorageRequest> request) override;
    Platform::Task<>
    Delete(std::optional<Shared::Models::Storage::DeleteFromStorageRequest> request) override;
    // IServerTapJoy
    Platform::Task<Shared::Models::Events::DrapoEvents> ExchangeTapJoyRewards() override;
    // IServerTime
    Platform::Task<Shared::Models::Users::Responses::UtcTimeResponse> GetUtcTime() override;
    // IServerUsers
    Platform::Task<Shared::Models::Users::Responses::FirebaseLinkResponse> LinkFirebaseCredentials(
        std::optional<Shared::Models::Users::Requests::FirebaseLinkRequest> request) override;
    Platform::Task<> VerifyFirebaseProvider() override;
    Platform::Task<>
    UpdatePushToken(std::optional<Shared::Models::Users::Requests::UpdatePushTokenRequest> request) override;
    Platform::Task<Shared::Models::Events::UserNameUpdateEvent>
    UpdateUserName(std::optional<Shared::Models::Users::Requests::UpdateUserNameRequest> request) override;
    Platform::Task<Shared::Models::Looks::UserLookResponse>
    UpdateUserLook(std::optional<Shared::Models::Users::Requests::UpdateUserLookRequest> request) override;
    Platform::Task<Shared::Models::Users::Responses::FullUserDetailsResponse> GetFullUserDetails(
        std::optional<Shared::Models::Users::Requests::FullUserDetailsRequest> request) override;
    Platform::Task<> SaveOnboardingSteps(
        std::optional<Shared::Models::Users::Requests::SaveOnboardingRequest> request) override;
    Platform::Task<Shared::Models::Users::Responses::OnboardingStatusResponse> GetOnboardingStatus() override;
    Platform::Task<Shared::Models::Users::Responses::ShortUserLooksResponse>
    GetUserLooks(std::optional<Shared::Models::Users::Requests::ShortUserLooksRequest> request) override;
    // IServerVoting
    Platform::Task<Shared::Models::Rewards::Responses::GetVotingResponse> GetVotingData() override;
    Platform::Task<Shared::Models::Events::PostVotingEvents>
    Vote(std::optional<Shared::Models::Rewards::Requests::VotingRequest> request) override;
    // INetwork
    Platform::Task<Shared::Models::Users::Responses::NetworkInformationModel>
    GetNetworkInformation() override;
    // IServerZudaExchange
    Platform::Task<Shared::Models::Events::DrapoEvents> ZudaExchange() override;
    // IServerTapResearchExchange
    Platform::Task<Shared::Models::Events::DrapoEvents> TapResearchExchange() override;

protected:
    Platform::Task<> IServerAccountDeleteAccount() override;
    Platform::Task<> IServerUsersDeleteAccount() override;

private:
    bool HubChosen() const;
    Client::IServerConnection& Connection() const;
    Shared::IServerContract& Contract() const;

    std::shared_ptr<HttpClient> _httpClient;
    std::shared_ptr<Client::HubrixClient> _hubrixClient;
    std::shared_ptr<ApiProvider::IApiProviderService> _settingsProvider;
};

} // namespace Drapo::ApplicationLayer::API
