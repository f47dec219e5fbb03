/*
 * Declares the class that turns things the player or the app did into named analytics events with
 * a map of keys. A call enters through one of the public Track methods, which knows the event's
 * name and its own keys. Private helpers then build the rest of the map and pass the finished
 * event to `Send`, together with a choice of sinks. The shared map builders are const and leave
 * the services' pointers alone, while the sending methods are not const. The class is handed its
 * services in the constructor and shares ownership of them for as long as it lives.
 */
#pragma once

#include "Api/Analytics/IAnalyticService.h"
#include "Api/Analytics/IAttRequest.h"
#include "Api/Analytics/IGameEventsService.h"
#include "Api/Analytics/IGamePropertyService.h"
#include "Api/Analytics/IUserAgentProvider.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/LifeCycle/IAppFocusListener.h"
#include "Api/Messaging/IMessagingService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Api/Scenes/ISceneService.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Api/User/ISessionService.h"
#include "Api/User/IUserData.h"
#include "Api/User/IUserProfile.h"
#include "Framework/Device/IDeviceInformationProvider.h"
#include "Framework/Wallet/IWallet.h"
#include "Platform/DI/IInitializable.h"
#include "Platform/DI/Injection.h"
#include "Services/Analytics/CustomAnalytic.h"
#include "Services/Analytics/GameEventsBase.h"

#include <memory>

namespace Drapo::ApplicationLayer::Analytics
{

// The game's analytics events (Api/Analytics/IGameEventsService.h). Each operation builds its
// map from one of three sets, the game's basic set (the player's level, profile, closet value,
// balances, session, season), the stripped set for events that can fire before the player's
// data is loaded (session and profile ids), or the boot progress set, adds the event's own keys
// and hands the event to the dispatcher, either for every sink or for every sink but
// attribution. Reads that can find nothing (no profile, no season, no current look, a model
// without its challenge) give 0, null or leave the key out; the event is always sent.
//
// The only state it writes is the first-launch mark in the engine's stored settings, once, in
// the first session. Started by the container: `Initialize` starts the server sink without
// waiting for it. Main thread only.
class GameEventsService final : public GameEventsBase,
                                public Api::Analytics::IGameEventsService,
                                public Api::LifeCycle::IAppFocusListener,
                                public Platform::DI::IInitializable
{
public:
    using RewardModel = GameEventsBase::RewardModel;
    using AnalyticsParameters = GameEventsBase::AnalyticsParameters;

    // The level whose level-up is reported a second time under its own name.
    static constexpr int ForceTrackedLevel = 6;

    using Interfaces =
        Platform::DI::Interfaces<Api::Analytics::IGameEventsService, Api::LifeCycle::IAppFocusListener,
                                 Platform::DI::IInitializable>;
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<Api::Analytics::IAnalyticService>, std::shared_ptr<::Framework::Wallet::IWallet>,
        std::shared_ptr<UserServices::IUserProfile>, std::shared_ptr<UserServices::IUserData>,
        std::shared_ptr<UserServices::ISessionService>, std::shared_ptr<Api::Analytics::IGamePropertyService>,
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider>,
        std::shared_ptr<Api::Messaging::IMessagingService>, std::shared_ptr<Api::Analytics::IAttRequest>,
        std::shared_ptr<UserServices::ISelectedChallengeService>, std::shared_ptr<Scenes::ISceneService>,
        std::shared_ptr<Api::Rewards::IStreaksService>, std::shared_ptr<CustomAnalytic>,
        std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
        std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>,
        std::shared_ptr<Api::Analytics::IUserAgentProvider>, std::shared_ptr<StarPass::IStarPassService>,
        std::shared_ptr<Api::Analytics::IEventParametersService>, std::shared_ptr<Cache::ICacheService>>;

    // The parameters stand in the same order and with the same types as the list in `Inject`
    // above, so a new dependency has to be added to both at the same position. The first eighteen
    // have a field of this class each. The last two, `eventParametersService` and `cacheService`,
    // have none here. `GameEventsBase` is constructed before those fields, so an argument needed
    // by both has to be copied into the base: moving it there would leave the field null.
    GameEventsService(
        std::shared_ptr<Api::Analytics::IAnalyticService> analyticService,
        std::shared_ptr<::Framework::Wallet::IWallet> wallet,
        std::shared_ptr<UserServices::IUserProfile> userProfile,
        std::shared_ptr<UserServices::IUserData> userData,
        std::shared_ptr<UserServices::ISessionService> sessionService,
        std::shared_ptr<Api::Analytics::IGamePropertyService> userPropertyService,
        std::shared_ptr<::Framework::Device::IDeviceInformationProvider> deviceInformationProvider,
        std::shared_ptr<Api::Messaging::IMessagingService> messagingService,
        std::shared_ptr<Api::Analytics::IAttRequest> attRequest,
        std::shared_ptr<UserServices::ISelectedChallengeService> selectedChallengeService,
        std::shared_ptr<Scenes::ISceneService> sceneService,
        std::shared_ptr<Api::Rewards::IStreaksService> streaksService,
        std::shared_ptr<CustomAnalytic> customAnalytic,
        std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
        std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> userClothesService,
        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
        std::shared_ptr<Api::Analytics::IUserAgentProvider> userAgentProvider,
        std::shared_ptr<StarPass::IStarPassService> starPassService,
        std::shared_ptr<Api::Analytics::IEventParametersService> eventParametersService,
        std::shared_ptr<Cache::ICacheService> cacheService);

    // Starts the server sink, not awaited.
    void Initialize() override;

    // The game's basic set.
    AnalyticsParameters GetBasicParameters() const;
    // The set for events that can fire before the player's data is loaded.
    AnalyticsParameters GetStrippedBasicParameters() const;
    // Writes into the caller's map and returns nothing. Being static, it cannot read the selected
    // challenge from a service, so the id is the one the caller passes, whereas
    // `AddOpenChallenges` works from the current selection.
    static void SetChallengeId(int challengeId, AnalyticsParameters& basicParameters);
    // "challenge_id" of the selected challenge, when one is selected (-2 stands for none).
    void AddOpenChallenges(AnalyticsParameters& basicParameters) const;
    // `parameters` is the output: the method is const, yet it may change the caller's map. The
    // reward list is only read. It has the type that the star pass reward events receive, so they
    // can hand theirs on without converting it.
    void
    SetStarPassCurrencyRewards(AnalyticsParameters& parameters,
                               const List<Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel>&
                                   starPassRewards) const;
    // True while the first-launch mark is absent.
    static bool IsLaunchFirstTime();

    // The Track methods return void, so a caller gets no word on whether an event was sent or
    // delivered and must not make game logic depend on it. Each is marked `override`, so changing
    // a signature here without changing the interface stops the build instead of silently adding
    // an unrelated method.
    void TrackInitStart() override;
    void TrackLaunch() override;
    // The caller supplies both a reachability value and a separate bool. They are independent
    // arguments, and nothing in the signature forces them to agree.
    void TrackBootError(BootErrorType errorType, Platform::Engine::NetworkReachability networkReachability,
                        bool isInternetReachable, const std::string& bootStepName,
                        const std::string& errorMessage) override;
    void TrackChallengeStart(int challengeId) override;
    // Diamonds come before coins, and both are plain ints, so the compiler does not catch a swap:
    // (7, &extra, 30, 500) means challenge 7, 30 diamonds and 500 coins. `additionalParams` is a
    // pointer to const, so the map stays the caller's and cannot be changed through it.
    void TrackBoughtChallengeClothes(int challengeId, const AnalyticsParameters* additionalParams,
                                     int totalDiamonds, int totalCoins) override;
    // Keeps the argument order of the purchase event above, diamonds first, which is also the
    // order `TransactionParameters` takes.
    void TrackRenewChallengeClothes(int challengeId, const AnalyticsParameters* additionalParams,
                                    int priceInDiamonds, int priceInCoins) override;
    void TrackSubmitChallenge(int challengeId, int userStreak, const List<int>& usedStickerIds) override;
    void TrackLoginScreenOpen(LoginPlace loginPlace) override;
    void TrackOpenShop() override;
    void TrackOpenLevelProgress() override;
    void TrackCrossPromoLinkOpen(const std::string& promoId) override;
    void TrackShopClickExchange(const Shared::Models::Balance::MerchandiseModel& model) override;
    void TrackShopExchange(const Shared::Models::Balance::MerchandiseModel& model) override;
    // An empty optional means the share has no challenge. Passing 0 is something else: it converts
    // to an optional that holds the id 0.
    void TrackShare(const std::string& shareType, std::optional<int> challengeId) override;
    void TrackDailyBonusReceived(const Shared::Models::Rewards::Responses::GiftResponse& model) override;
    // The two strings run placement first, then partner. `TrackWatchVideo` and `TrackEndAdsVideo`
    // take the partner first, so arguments copied from one call to the other compile but end up
    // swapped.
    void TrackGetFreeDiamonds(Api::Bank::FreeOfferType freeOfferType, int diamondAmount,
                              const std::string& placement, const std::string& partner) override;
    // Unlike the diamonds event, this one takes no placement or partner, so a caller cannot report
    // where the coins were offered.
    void TrackGetFreeCoins(Api::Bank::FreeOfferType freeOfferType, int coinsAmount) override;
    void TrackVotingResultCollect(const Shared::Models::Rewards::Responses::UserChallengeResponse& model,
                                  const List<RewardModel>& rewards) override;
    void WrongDressCode(int challengeId) override;
    void DressCode(int challengeId) override;
    void TrackLoginClick(LoginPlace place, const std::string& provider) override;
    void TrackVotingStartClick(int challengeId) override;
    void TrackCloseVotingClick(int voteCount) override;
    // The reward is a pointer where the other reward events take a reference or a list, so its
    // type can express a vote without a reward.
    void TrackVotingGetReward(int challengeId, const RewardModel* rewardModel, int voteCount) override;
    void TrackOpenVotingMainClick() override;
    void TrackSessionEnds() override;
    void TrackSessionStart() override;
    void TrackRateUsOpen(Api::RateUs::RateUsPlacementType placementType, bool isCustom) override;
    void TrackRateUsClick(RateUsAction action) override;
    void TrackWebErrorRetryClick() override;
    // Only the challenge is optional; the clothes id is required. (std::nullopt, 42) reports item
    // 42 outside a challenge, while (0, 42) names challenge 0.
    void TrackDriveTrafficToShop(std::optional<int> challengeId, int clothesId) override;
    void TrackFlashSaleClick() override;
    void TrackWatchVideo(const std::string& partner, const std::string& place) override;
    void TrackEndAdsVideo(const std::string& partner, const std::string& place) override;
    void TrackStreakButtonClick() override;
    void TrackBrokenStreakOpen(int streakNumber, Api::Rewards::StreakOpenPlace streakOpenPlace) override;
    void TrackGetStreakReward(const Shared::Models::Events::DrapoEvents& events, int challengeId) override;
    // The caller chooses the event name here, so a typing error at the call site creates a
    // differently named event with no compile error.
    void TrackSocialOpen(const std::string& eventName) override;
    // `ForceTrackedLevel` is compared with `level`: reaching 6 gives the second event as well,
    // reaching 5 or 7 gives just the ordinary one.
    void TrackLevelUp(int level,
                      const List<Shared::Models::Rewards::Responses::UserRewardModel>& rewards) override;
    void TrackOpenProfile(ProfileEnterFrom from) override;
    void RegisterOnCustomAttributionData() override;
    void TrackStarPassSeasonStartClick() override;
    void TrackStarPassSeasonOverPopUp() override;
    void TrackStarPassSeasonOverGetReward(
        const List<Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel>& rewardModels)
        override;
    void TrackStarPassRewardCollectClick(
        const List<Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel>& rewardModels)
        override;
    void TrackCardChallengeClick(int challengeId) override;
    void TrackOpenSpecialOfferPopUp(PurchasePlace place, const List<RewardModel>& rewardModels) override;
    void TrackSupportButtonClick(Api::Support::ContactPlace contactPlace) override;
    void TrackTapjoyClick(const std::string& place) override;
    void TrackZudaClick(const std::string& place) override;
    void TrackTapResearchClick(const std::string& place) override;
    void TrackLoadingErrorRestartScreenOpen(const std::string& place) override;
    void TrackLoadingErrorRestartScreenClick(const std::string& place) override;
    void TrackLoadingErrorReinstallScreenOpen(const std::string& place) override;
    void TrackLoadingErrorReinstallScreenSendClick(const std::string& place) override;
    void TrackDeleteAccountOkClick() override;
    void TrackDeleteAccountClick() override;
    void TrackDeleteAccountClickDelete() override;
    void TrackDeleteAccountClickCancel() override;
    // Level, tutorial state and onboarding step are arguments, so the caller provides the player's
    // progress during boot. They match the last three parameters of `GetBootProgressParameters`.
    // The time is a 64-bit count of milliseconds, so a step of one and a half seconds is passed as
    // 1500.
    void TrackLoadingBootSteps(const std::string& eventName, int64_t executionMilliseconds, int profileLevel,
                               bool tutorialActive,
                               Shared::Models::Users::Bidirectional::OnboardingSteps onboardingStep) override;
    void TrackLoginScreenContinueAsGuest(LoginPlace loginPlace, const std::string& provider) override;
    // Has the same parameters as `TrackLoginScreenContinueAsGuest`, so the compiler cannot tell
    // when the wrong one of the pair is called. The caller has to know whether the login screen
    // was opened during boot.
    void TrackLoginScreenContinueAsGuestOnBoot(LoginPlace loginPlace, const std::string& provider) override;
    void TrackLoginScreenOpenOnBoot(LoginPlace loginPlace) override;
    // Belongs to the focus listener interface, which is why that interface is listed in
    // `Interfaces` too. Focus can change many times in one run, so code here must cope with
    // repeated calls.
    void OnFocusChanged(bool isFocused) override;
    // Time comes first, then size, both as plain ints: (800, 2048, id) means 800 milliseconds and
    // a size of 2048.
    void TrackUploadingImageLook(int milliseconds, int imageSize, const Platform::Guid& lookId) override;
    void TrackReconnect(bool isActive) override;
    void TrackReload() override;

private:
    // Which sinks an event is for.
    enum class Sinks
    {
        All,
        // For events that must not reach attribution. The choice is made per call, so a new event
        // has to name its sinks explicitly; there is no default.
        AllButAttribution,
    };

    // Takes a map that is already complete and only reads it. Shared keys must therefore be in
    // place before this call, which is what `SendBasic` and `SendStripped` take care of.
    void Send(const std::string& eventName, const AnalyticsParameters& parameters, Sinks sinks);
    // The game's basic set with the given keys set after it, sent.
    void SendBasic(const std::string& eventName, Sinks sinks, AnalyticsParameters own = {});
    // The counterpart of `SendBasic` for the time before the player's data is loaded, when level
    // or balances cannot be relied on. `own` defaults to an empty map, so an event without keys of
    // its own needs just a name and sinks. It is taken by value, so a caller can move a temporary
    // map in.
    void SendStripped(const std::string& eventName, Sinks sinks, AnalyticsParameters own = {});
    // `stageTime` is optional so that a stage without a measured time differs from one that took 0
    // milliseconds.
    AnalyticsParameters
    GetBootProgressParameters(std::optional<int64_t> stageTime, int profileLevel, bool tutorialActive,
                              Shared::Models::Users::Bidirectional::OnboardingSteps step) const;
    // Shares its four arguments with the purchase and renewal events, so both can describe a
    // transaction with the same keys.
    AnalyticsParameters TransactionParameters(int challengeId, const AnalyticsParameters* additionalParams,
                                              int diamonds, int coins) const;
    // Takes the model that both the exchange click and the exchange itself receive, which lets the
    // two events be compared key by key.
    AnalyticsParameters ExchangeParameters(const Shared::Models::Balance::MerchandiseModel& model) const;
    // A plain int has no separate state for a missing profile, so the 0 given in that case looks
    // like any other id to whoever reads the events.
    int ProfileId() const;
    int CachedProfileId() const;

    // Members are initialised in the order declared here, whatever order the constructor's
    // initialiser list uses, and destroyed in reverse. Because these are shared pointers, a
    // service that held a shared pointer back to this object would form a cycle, and neither would
    // be freed.
    std::shared_ptr<Api::Analytics::IAnalyticService> _analyticService;
    std::shared_ptr<::Framework::Wallet::IWallet> _wallet;
    std::shared_ptr<UserServices::IUserProfile> _userProfile;
    std::shared_ptr<UserServices::IUserData> _userData;
    std::shared_ptr<UserServices::ISessionService> _sessionService;
    std::shared_ptr<Api::Analytics::IGamePropertyService> _userPropertyService;
    std::shared_ptr<::Framework::Device::IDeviceInformationProvider> _deviceInformationProvider;
    std::shared_ptr<Api::Messaging::IMessagingService> _messagingService;
    std::shared_ptr<Api::Analytics::IAttRequest> _attRequest;
    std::shared_ptr<UserServices::ISelectedChallengeService> _selectedChallengeService;
    std::shared_ptr<Scenes::ISceneService> _sceneService;
    std::shared_ptr<Api::Rewards::IStreaksService> _streaksService;
    // Held by class and not through an interface like its neighbours, so a substitute has to be a
    // `CustomAnalytic` or derive from it.
    std::shared_ptr<CustomAnalytic> _customAnalytic;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _userClothesService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Api::Analytics::IUserAgentProvider> _userAgentProvider;
    std::shared_ptr<StarPass::IStarPassService> _starPassService;
};

} // namespace Drapo::ApplicationLayer::Analytics
