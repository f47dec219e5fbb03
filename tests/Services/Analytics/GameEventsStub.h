/*
 * Gives each event operation listed here an empty body, so a test can hand over an
 * IGameEventsService without the wallet, profile, session and other services the real one needs. A
 * call ends at once: nothing is stored, sent or checked, and no argument is read. The class holds
 * no state, so calls may come in any order and number. A derived fake replaces single operations
 * and keeps its own records, while the others stay silent.
 */
#pragma once

#include "Api/Analytics/IGameEventsService.h"

namespace Drapo::Tests
{

// The game's events as a fake that records nothing: a test's fake derives from it and overrides
// only the events it watches.
class GameEventsStub : public Api::Analytics::IGameEventsService
{
public:
    // The override on each operation ties it to the interface: when a signature there changes,
    // this class stops compiling instead of leaving a method that no caller reaches. Derived fakes
    // need the word too, since a slightly different signature would hide the operation and the
    // empty body here would still run.
    void TrackInitStart() override {}
    void TrackLaunch() override {}
    // A fake that watches this one receives the enum and the bool as they are. The conversion to
    // texts such as "NetworkError" or "True" happens in GameEventsService, so it cannot be checked
    // through this stub.
    void TrackBootError(Drapo::ApplicationLayer::Analytics::BootErrorType errorType,
                        Platform::Engine::NetworkReachability networkReachability, bool isInternetReachable,
                        const std::string& bootStepName, const std::string& errorMessage) override
    {
    }
    void TrackChallengeStart(int challengeId) override {}
    // The parameters come by pointer because there may be none: the service is also called with
    // nullptr here. An override has to test for null before reading, and should copy the map if it
    // wants to look at it after the call.
    void TrackBoughtChallengeClothes(int challengeId,
                                     const Api::Analytics::AnalyticsParameters* additionalParams,
                                     int totalDiamonds, int totalCoins) override
    {
    }
    void TrackRenewChallengeClothes(int challengeId,
                                    const Api::Analytics::AnalyticsParameters* additionalParams,
                                    int priceInDiamonds, int priceInCoins) override
    {
    }
    // The sticker list can be absent as well as empty; the service's tests pass both. An override
    // that counts stickers must treat the two cases separately.
    void TrackSubmitChallenge(int challengeId, int userStreak, const List<int>& usedStickerIds) override {}
    void TrackLoginScreenOpen(Drapo::ApplicationLayer::Analytics::LoginPlace loginPlace) override {}
    void TrackOpenShop() override {}
    void TrackOpenLevelProgress() override {}
    void TrackCrossPromoLinkOpen(const std::string& promoId) override {}
    void TrackShopClickExchange(const Shared::Models::Balance::MerchandiseModel& model) override {}
    void TrackShopExchange(const Shared::Models::Balance::MerchandiseModel& model) override {}
    void TrackShare(const std::string& shareType, std::optional<int> challengeId) override {}
    void TrackDailyBonusReceived(const Shared::Models::Rewards::Responses::GiftResponse& model) override {}
    void TrackGetFreeDiamonds(Api::Bank::FreeOfferType freeOfferType, int diamondAmount,
                              const std::string& placement, const std::string& partner) override
    {
    }
    void TrackGetFreeCoins(Api::Bank::FreeOfferType freeOfferType, int coinsAmount) override {}
    void TrackVotingResultCollect(const Shared::Models::Rewards::Responses::UserChallengeResponse& model,
                                  const List<RewardModel>& rewards) override
    {
    }
    void WrongDressCode(int challengeId) override {}
    void DressCode(int challengeId) override {}
    void TrackLoginClick(Drapo::ApplicationLayer::Analytics::LoginPlace place,
                         const std::string& provider) override
    {
    }
    void TrackVotingStartClick(int challengeId) override {}
    void TrackCloseVotingClick(int voteCount) override {}
    // The reward pointer may be null, which means that no reward was given. The empty body accepts
    // that; an override that dereferences it has to check first.
    void TrackVotingGetReward(int challengeId, const RewardModel* rewardModel, int voteCount) override {}
    void TrackOpenVotingMainClick() override {}
    void TrackSessionEnds() override {}
    void TrackSessionStart() override {}
    void TrackRateUsOpen(Api::RateUs::RateUsPlacementType placementType, bool isCustom) override {}
    // In GameEventsService the action becomes part of the event name, as in
    // "rate_us_pop_up_click_later". An override sees only the enum value, so a test on names
    // belongs with the real service.
    void TrackRateUsClick(Drapo::ApplicationLayer::Analytics::RateUsAction action) override {}
    void TrackWebErrorRetryClick() override {}
    void TrackDriveTrafficToShop(std::optional<int> challengeId, int clothesId) override {}
    void TrackFlashSaleClick() override {}
    void TrackWatchVideo(const std::string& partner, const std::string& place) override {}
    void TrackEndAdsVideo(const std::string& partner, const std::string& place) override {}
    void TrackStreakButtonClick() override {}
    void TrackBrokenStreakOpen(int streakNumber, Api::Rewards::StreakOpenPlace streakOpenPlace) override {}
    void TrackGetStreakReward(const Shared::Models::Events::DrapoEvents& events, int challengeId) override {}
    void TrackSocialOpen(const std::string& eventName) override {}
    void TrackLevelUp(int level,
                      const List<Shared::Models::Rewards::Responses::UserRewardModel>& rewards) override
    {
    }
    void TrackOpenProfile(Drapo::ApplicationLayer::Analytics::ProfileEnterFrom from) override {}
    void RegisterOnCustomAttributionData() override {}
    void TrackStarPassSeasonStartClick() override {}
    void TrackStarPassSeasonOverPopUp() override {}
    void TrackStarPassSeasonOverGetReward(
        const List<Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel>& rewardModels) override
    {
    }
    void TrackStarPassRewardCollectClick(
        const List<Shared::Models::Rewards::Responses::StarPassSeasonLevelRewardModel>& rewardModels) override
    {
    }
    void TrackCardChallengeClick(int challengeId) override {}
    void TrackOpenSpecialOfferPopUp(Drapo::ApplicationLayer::Analytics::PurchasePlace place,
                                    const List<RewardModel>& rewardModels) override
    {
    }
    void TrackSupportButtonClick(Api::Support::ContactPlace contactPlace) override {}
    void TrackTapjoyClick(const std::string& place) override {}
    void TrackZudaClick(const std::string& place) override {}
    void TrackTapResearchClick(const std::string& place) override {}
    void TrackLoadingErrorRestartScreenOpen(const std::string& place) override {}
    void TrackLoadingErrorRestartScreenClick(const std::string& place) override {}
    void TrackLoadingErrorReinstallScreenOpen(const std::string& place) override {}
    void TrackLoadingErrorReinstallScreenSendClick(const std::string& place) override {}
    void TrackDeleteAccountOkClick() override {}
    void TrackDeleteAccountClick() override {}
    void TrackDeleteAccountClickDelete() override {}
    void TrackDeleteAccountClickCancel() override {}
    // The caller supplies the event name here, as it does for TrackSocialOpen, so a fake that
    // records it can tell which boot step was reported.
    void TrackLoadingBootSteps(const std::string& eventName, int64_t executionMilliseconds, int profileLevel,
                               bool tutorialActive,
                               Shared::Models::Users::Bidirectional::OnboardingSteps onboardingStep) override
    {
    }
    void TrackLoginScreenContinueAsGuest(Drapo::ApplicationLayer::Analytics::LoginPlace loginPlace,
                                         const std::string& provider) override
    {
    }
    void TrackLoginScreenContinueAsGuestOnBoot(Drapo::ApplicationLayer::Analytics::LoginPlace loginPlace,
                                               const std::string& provider) override
    {
    }
    void TrackLoginScreenOpenOnBoot(Drapo::ApplicationLayer::Analytics::LoginPlace loginPlace) override {}
    // Called for both directions of a focus change. The real service sends an event only when the
    // focus is gained, so a fake that counts calls here will count more than the service would
    // send.
    void OnFocusChanged(bool isFocused) override {}
    void TrackUploadingImageLook(int milliseconds, int imageSize, const Platform::Guid& lookId) override {}
    void TrackReconnect(bool isActive) override {}
    void TrackReload() override {}
};

} // namespace Drapo::Tests
