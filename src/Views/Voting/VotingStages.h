#pragma once

#include "Api/Rewards/ExtraRewardFlowReactionType.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/Advertising/AdsPlacementInfo.h"
#include "Views/Advertising/RewardedVideoWithCardView.h"
#include "Views/Bank/SmallCurrencyItemView.h"
#include "Views/Common/Tweeners/TweenSequence.h"
#include "Views/ViewStages/BaseStage.h"
#include "Views/ViewStages/ViewStageAnimations.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Drapo::PresentationLayer::Views::Voting
{

// The keys of a voting stage's tween sequences.
enum class VotingRewardStage : std::int32_t
{
    Show = 0,
    Collect = 1,
    Hide = 2,
};

using VotingStageSequences = std::map<VotingRewardStage, Common::Tweeners::TweenSequence>;

// The reward of a batch in the boosted layout: the base on `giftView` and the bonus on
// `boostedGiftView`, which together show the server's amount (an odd amount's extra unit goes to
// the bonus). A reward without its currency or amount shows neither.
void ShowBoostedRewards(const Shared::Models::Rewards::Responses::RewardModel& reward, Bank::SmallCurrencyItemView* giftView,
                        Bank::SmallCurrencyItemView* boostedGiftView);

// A reward stage of the voting screen: its object is off until a reward flow shows it, its
// sequences are initialised and rewound at the start of every flow.
class BaseVotingStage : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> rejectButton;
    Platform::Engine::Ref<Platform::Engine::Button> actionButton;
    VotingStageSequences stageSequences;

    virtual void ReInit();
    void EnableInput(bool enable);

protected:
    BaseVotingStage() = default;
    void Start() override;
};

// The stage without a video: the reward appears, is collected and goes.
class VotingNormalStage : public BaseVotingStage
{
public:
    using RewardModel = Shared::Models::Rewards::Responses::RewardModel;

    VotingStageSequences boostedStageSequences;
    Platform::Engine::Ref<Bank::SmallCurrencyItemView> giftView;
    Platform::Engine::Ref<Bank::SmallCurrencyItemView> boostedGiftView;

    Platform::Task<> Show(const RewardModel& reward, bool boosted);
    Platform::Task<> CollectRewards();
    Platform::Task<> Hide();

private:
    // A stage of the sequences in use (the boosted ones: this screen always shows the boosted layout).
    Platform::Task<> Run(VotingRewardStage stage) const;
    static Platform::Task<> ShowAsync(Platform::Engine::Ref<VotingNormalStage> self, Platform::Task<> shown);
    static Platform::Task<> HideAsync(Platform::Engine::Ref<VotingNormalStage> self, Platform::Task<> hidden);
};

// The stage that offers a video beside the reward: the card's choice comes back through
// `WaitForReaction` (`Collect` once the video was asked for, `Skip`, `Completed` when it closed).
class VotingAdsStage : public ViewStages::BaseStage<ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType>
{
public:
    using RewardModel = Shared::Models::Rewards::Responses::RewardModel;
    using ReactionType = ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType;

    Platform::Engine::Ref<Advertising::RewardedVideoWithCardView> adsView;
    Platform::Engine::Ref<Bank::SmallCurrencyItemView> giftView;
    Platform::Engine::Ref<Bank::SmallCurrencyItemView> boostedGiftView;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> stageAnimations;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> boostedStageAnimations;

    void Initialize();
    const Presenters::Advertising::AdsPlacementInfo& AdsPlacementInfo() const;
    Platform::Task<> Show(const RewardModel& reward, bool boosted);
    Platform::Task<ReactionType> WaitForReaction();
    Platform::Task<> Collect();
    Platform::Task<> Hide();

protected:
    void Start() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void OnReaction(ReactionType reaction);
    ViewStages::ViewStageAnimations* Current() const;

    ViewStages::ViewStageAnimations* _currentStage = nullptr;
    Platform::Rx::Disposable _reaction;
};

} // namespace Drapo::PresentationLayer::Views::Voting
