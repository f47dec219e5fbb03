#pragma once

#include "Api/Analytics/AnalyticsParameters.h"
#include "Api/Analytics/GameEventPlaces.h"
#include "Api/Bank/FreeOfferType.h"
#include "Api/RateUs/RateUsPlacementType.h"
#include "Api/Rewards/StreakOpenPlace.h"
#include "Api/Support/ContactPlace.h"
#include "Drapo/Shared/Models/Balance/MerchandiseModel.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassSeasonLevelRewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Engine/NetworkReachability.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::Api::Analytics
{

// The game's analytics events: every screen and service reports what the player did through one
// operation here, which builds the event's parameters from the player's data at the call and
// hands the event to the analytics dispatcher. Names, keys and value kinds are fixed by the
// analytics back ends.
//
// Data the server left out (a null list, a challenge without its result, an item the catalogue
// does not hold) never fails an operation: the missing part is left out and the event is still
// sent. A sink's failure, and an `additionalParams` that repeats a key of the event, reach the
// caller. Main thread only.
class IGameEventsService
{
public:
    using RewardModel = Shared::Models::Rewards::Responses::RewardModel;
    template <typename T>
    using List = Platform::Nullable<std::vector<T>>;

    virtual ~IGameEventsService() = default;

    // "launch_first_time" in the first session (the mark stored first), then "build_init_start".
    virtual void TrackInitStart() = 0;
    // The open-application event, "launch_start", the notification permission property and, on
    // the day after the first launch, the first-day retention event.
    virtual void TrackLaunch() = 0;
    virtual void TrackBootError(ApplicationLayer::Analytics::BootErrorType errorType,
                                Platform::Engine::NetworkReachability networkReachability, bool isInternetReachable,
                                const std::string& bootStepName, const std::string& errorMessage) = 0;
    virtual void TrackChallengeStart(int challengeId) = 0;
    // "profile_buy_clothes" on the profile scene, else "challenge_buy_clothes". Each entry of
    // `additionalParams` (null: none) is added; one that repeats a key fails the call.
    virtual void TrackBoughtChallengeClothes(int challengeId, const AnalyticsParameters* additionalParams,
                                             int totalDiamonds, int totalCoins) = 0;
    virtual void TrackRenewChallengeClothes(int challengeId, const AnalyticsParameters* additionalParams,
                                            int priceInDiamonds, int priceInCoins) = 0;
    // The current look's clean clothes, the used stickers and the look's tattoos.
    virtual void TrackSubmitChallenge(int challengeId, int userStreak, const List<int>& usedStickerIds) = 0;
    virtual void TrackLoginScreenOpen(ApplicationLayer::Analytics::LoginPlace loginPlace) = 0;
    virtual void TrackOpenShop() = 0;
    virtual void TrackOpenLevelProgress() = 0;
    virtual void TrackCrossPromoLinkOpen(const std::string& promoId) = 0;
    virtual void TrackShopClickExchange(const Shared::Models::Balance::MerchandiseModel& model) = 0;
    virtual void TrackShopExchange(const Shared::Models::Balance::MerchandiseModel& model) = 0;
    virtual void TrackShare(const std::string& shareType, std::optional<int> challengeId) = 0;
    virtual void TrackDailyBonusReceived(const Shared::Models::Rewards::Responses::GiftResponse& model) = 0;
    virtual void TrackGetFreeDiamonds(Bank::FreeOfferType freeOfferType, int diamondAmount,
                                      const std::string& placement, const std::string& partner) = 0;
    virtual void TrackGetFreeCoins(Bank::FreeOfferType freeOfferType, int coinsAmount) = 0;
    virtual void TrackVotingResultCollect(const Shared::Models::Rewards::Responses::UserChallengeResponse& model,
                                          const List<RewardModel>& rewards) = 0;
    virtual void WrongDressCode(int challengeId) = 0;
    virtual void DressCode(int challengeId) = 0;
    // "login_click", then "login_click_main" from the start screen before the first-launch mark.
    virtual void TrackLoginClick(ApplicationLayer::Analytics::LoginPlace place, const std::string& provider) = 0;
    virtual void TrackVotingStartClick(int challengeId) = 0;
    virtual void TrackCloseVotingClick(int voteCount) = 0;
    // `rewardModel` may be null.
    virtual void TrackVotingGetReward(int challengeId, const RewardModel* rewardModel, int voteCount) = 0;
    virtual void TrackOpenVotingMainClick() = 0;
    // "session_end": the player came back after long enough away that the game reloads.
    virtual void TrackSessionEnds() = 0;
    virtual void TrackSessionStart() = 0;
    virtual void TrackRateUsOpen(RateUs::RateUsPlacementType placementType, bool isCustom) = 0;
    virtual void TrackRateUsClick(ApplicationLayer::Analytics::RateUsAction action) = 0;
    // "web_error_retry_click": the player left the offline popup, which reboots the application.
    virtual void TrackWebErrorRetryClick() = 0;
    virtual void TrackDriveTrafficToShop(std::optional<int> challengeId, int clothesId) = 0;
    virtual void TrackFlashSaleClick() = 0;
    virtual void TrackWatchVideo(const std::string& partner, const std::string& place) = 0;
    virtual void TrackEndAdsVideo(const std::string& partner, const std::string& place) = 0;
    virtual void TrackStreakButtonClick() = 0;
    virtual void TrackBrokenStreakOpen(int streakNumber, Rewards::StreakOpenPlace streakOpenPlace) = 0;
    // Nothing without a balance-update list.
    virtual void TrackGetStreakReward(const Shared::Models::Events::DrapoEvents& events, int challengeId) = 0;
    virtual void TrackSocialOpen(const std::string& eventName) = 0;
    // "level_up"; at level 6 "level_up_6" as well, with the same parameters.
    virtual void TrackLevelUp(int level, const List<Shared::Models::Rewards::Responses::UserRewardModel>& rewards) = 0;
    virtual void TrackOpenProfile(ApplicationLayer::Analytics::ProfileEnterFrom from) = 0;
    // Does nothing.
    virtual void RegisterOnCustomAttributionData() = 0;
    virtual void TrackStarPassSeasonStartClick() = 0;
    virtual void TrackStarPassSeasonOverPopUp() = 0;
    virtual void TrackStarPassSeasonOverGetReward(
        const List<Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel>& rewardModels) = 0;
    virtual void TrackStarPassRewardCollectClick(
        const List<Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel>& rewardModels) = 0;
    virtual void TrackCardChallengeClick(int challengeId) = 0;
    virtual void TrackOpenSpecialOfferPopUp(ApplicationLayer::Analytics::PurchasePlace place,
                                            const List<RewardModel>& rewardModels) = 0;
    virtual void TrackSupportButtonClick(Support::ContactPlace contactPlace) = 0;
    virtual void TrackTapjoyClick(const std::string& place) = 0;
    virtual void TrackZudaClick(const std::string& place) = 0;
    virtual void TrackTapResearchClick(const std::string& place) = 0;
    virtual void TrackLoadingErrorRestartScreenOpen(const std::string& place) = 0;
    virtual void TrackLoadingErrorRestartScreenClick(const std::string& place) = 0;
    virtual void TrackLoadingErrorReinstallScreenOpen(const std::string& place) = 0;
    virtual void TrackLoadingErrorReinstallScreenSendClick(const std::string& place) = 0;
    virtual void TrackDeleteAccountOkClick() = 0;
    virtual void TrackDeleteAccountClick() = 0;
    virtual void TrackDeleteAccountClickDelete() = 0;
    virtual void TrackDeleteAccountClickCancel() = 0;
    // `eventName` as given, with the boot progress parameters and the step's duration.
    virtual void TrackLoadingBootSteps(const std::string& eventName, int64_t executionMilliseconds, int profileLevel,
                                       bool tutorialActive,
                                       Shared::Models::Users::Bidirectional::OnboardingSteps onboardingStep) = 0;
    virtual void TrackLoginScreenContinueAsGuest(ApplicationLayer::Analytics::LoginPlace loginPlace,
                                                 const std::string& provider) = 0;
    virtual void TrackLoginScreenContinueAsGuestOnBoot(ApplicationLayer::Analytics::LoginPlace loginPlace,
                                                       const std::string& provider) = 0;
    virtual void TrackLoginScreenOpenOnBoot(ApplicationLayer::Analytics::LoginPlace loginPlace) = 0;
    // "debug_focused" when the focus is gained; nothing when it is lost.
    virtual void OnFocusChanged(bool isFocused) = 0;
    virtual void TrackUploadingImageLook(int milliseconds, int imageSize, const Platform::Guid& lookId) = 0;
    // "debug_reconnect_is_active" when a reconnect starts, "debug_reconnect_is_ended" when it ends.
    virtual void TrackReconnect(bool isActive) = 0;
    virtual void TrackReload() = 0;
};

} // namespace Drapo::Api::Analytics
