#pragma once

#include "Api/Rewards/ExtraRewardFlowReactionType.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/ChallengeResult/ChallengeGiftDialogPresenter.h"
#include "Presenters/ChallengeResult/IChallengeGiftDialog.h"
#include "Views/Advertising/RewardedVideoWithCardView.h"
#include "Views/ChallengeResult/ChallengeResultViews.h"
#include "Views/Gifts/Dialogs/ChallengeGiftDialogAnimation.h"
#include "Views/Gifts/Dialogs/IChallengeResultDialog.h"
#include "Views/Gifts/Dialogs/OneTapCollect.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The last place's opening: T = (the opening's time for the player's stars + 1) x 0.8; the bar
// fills to the stars beside the shared opening, then hides; the place comes in with the card's
// laurels (a video can be offered) or with the plain laurels and Collect. The variant is fixed
// when the opening starts. Main thread only.
class TenthPlaceChallengeResultDialogAnimation final : public BaseChallengeResultDialogAnimation
{
public:
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showPlaceTweenGroup;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> showPlaceText;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideAdsBlock;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideRatingAndPlace;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideAll;
    Platform::Engine::Ref<Platform::Engine::GameObject> adsBlock;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showAdsLaurelsAndCrown;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideAdsLaurelsAndCrown;
    Platform::Engine::Ref<Platform::Engine::GameObject> noAdsBlock;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showNoAdsLaurelsAndCrown;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideNoAdsLaurelsAndCrown;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> collectButtonShow;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> collectButtonHide;

    Platform::Task<> Show(float maxStars, bool isAdsAvailable, std::function<void()> completed);
    Platform::Task<> Hide();
    bool IsAdsAvailable() const { return _isAdsAvailable; }

private:
    static Platform::Task<> ShowAsync(Platform::Engine::Ref<TenthPlaceChallengeResultDialogAnimation> self, float maxStars);
    static Platform::Task<> HideAsync(Platform::Engine::Ref<TenthPlaceChallengeResultDialogAnimation> self);
    void InitAnimation();
    Platform::Task<> HideProgress();
    void Reset();

    std::function<void()> _completed;
    bool _isAdsAvailable = false;
};

// The result dialog of the group's last place: the place and the stars with the shared opening,
// no gifts; then the rewarded-video card when a video can be shown (watch: the video, then the
// claim; skip: the claim at once) or Collect. Nothing answers before the opening has ended. Each
// showing has its own claim presenter, ended by `HideAsync`. Failures of `Show` go to its caller.
class TenthPlaceChallengeResultDialog final
    : public Framework::Dialogs::BaseTargetDialog<ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel>,
      public IChallengeResultDialog,
      public ::Drapo::PresentationLayer::Views::ChallengeResult::IChallengeGiftDialog
{
    using Base = Framework::Dialogs::BaseTargetDialog<ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel>;

public:
    using Model = ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel;
    using ReactionType = ApplicationLayer::ExtraRewardsFlow::ExtraRewardFlowReactionType;

    Platform::Engine::Ref<TenthPlaceChallengeResultDialogAnimation> animationGroup;
    Platform::Engine::Ref<::Drapo::PresentationLayer::Views::ChallengeResult::PlaceLabel> placeLabel;
    Platform::Engine::Ref<Advertising::RewardedVideoWithCardView> adsView;
    Platform::Engine::Ref<Platform::Engine::Button> collectButton;

    Platform::Task<> Show(Model model) override;
    Platform::Task<> WaitForClosed() override { return BaseDialog::WaitForClosed(); }

    Platform::Rx::Observable<Platform::Unit> ClaimClick() const override { return _claimClick.AsObservable(); }
    Platform::Task<> RunGiftCollection() override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> HideAsync() override;
    void SetInteractive(bool interactive) override;

    ::Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter* Presenter() const { return _presenter.get(); }

protected:
    void OnDestroy() override;

private:
    static Platform::Task<> ShowAsync(Platform::Engine::Ref<TenthPlaceChallengeResultDialog> self, Model model);
    static Platform::Task<> HideDialogAsync(Platform::Engine::Ref<TenthPlaceChallengeResultDialog> self);
    void BuildPresenter();
    void EndPresenter();
    void OnStartAnimationCompleted(std::uint64_t showing);
    void OnCollectClicked();
    void OnAdsProceedReaction(ReactionType reaction);
    void RaiseClaimClick() { _claimClick.OnNext({}); }

    std::shared_ptr<::Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter> _presenter;
    Platform::Rx::Subject<Platform::Unit> _claimClick;
    OneTapCollect _collect;
    Platform::Rx::Disposable _reaction;
    std::uint64_t _showings = 0;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
