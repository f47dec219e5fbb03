#pragma once

#include "Api/Rewards/ExtraRewardFlowReactionType.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/Advertising/RewardedVideoWithCardView.h"
#include "Views/ViewStages/BaseStage.h"
#include "Views/ViewStages/ViewStageAnimations.h"

#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

// The submit dialog's video offer: `Show` plays the stage in and yields the player's reaction
// (`Skip`, or `Completed` once the video closed; `Collect` only starts the video and the stage
// keeps waiting); then `Hide` or `Collect` plays the stage out. A pending wait is cancelled once
// the hide has played, or when the stage is switched off or goes. Main thread only.
class SubmitDialogAdsStage : public ViewStages::BaseStage<ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType>
{
public:
    using ReactionType = ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType;

    Platform::Engine::Ref<Advertising::RewardedVideoWithCardView> adsView;
    Platform::Engine::Ref<ViewStages::ViewStageAnimations> stageAnimations;

    // The advertising placement of the card (empty without a card).
    std::string Placement() const;

    void Initialize();
    Platform::Task<ReactionType> Show();
    Platform::Task<> Hide();
    Platform::Task<> Collect();
    void ResetAll();

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    // A wait still pending when the stage goes or is switched off (the dialog closed at once) is
    // cancelled.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CancelPending();
    static Platform::Task<ReactionType> RunShow(Platform::Engine::Ref<SubmitDialogAdsStage> self, Platform::Task<> played,
                                                Platform::Task<ReactionType> waited);
    void OnAdsProceedReaction(ReactionType reaction);
    ViewStages::ViewStageAnimations& Animations() const;

    Platform::Rx::Disposable _reaction;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
