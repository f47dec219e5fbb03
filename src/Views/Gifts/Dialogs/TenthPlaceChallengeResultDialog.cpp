/*
 * Runs the last place's result dialog with its opening and closing animation. The dialog's `Show`
 * prepares the card, label and presenter, awaits the base show, then plays the animation; its
 * completion callback arms Collect, and the card's reactions are subscribed to after the opening.
 * Both inputs lead to the one signal that `ClaimClick` exposes. Hiding cuts the inputs first,
 * plays the closing animation and ends the presenter last. The coroutines are static and hold a
 * `Ref` to their object, which they test after each await because the object can be destroyed
 * meanwhile.
 */
#include "Views/Gifts/Dialogs/TenthPlaceChallengeResultDialog.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/Tasks/WhenAll.h"
#include "Views/ViewStages/ViewStage.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using Platform::Engine::Ref;
using ViewStages::ViewStage;
using ClaimPresenter = ::Drapo::PresentationLayer::ChallengeResult::ChallengeGiftDialogPresenter;
using GiftDialogView = ::Drapo::PresentationLayer::Views::ChallengeResult::IChallengeGiftDialog;

Platform::Task<> TenthPlaceChallengeResultDialogAnimation::Show(float maxStars, bool isAdsAvailable,
                                                                std::function<void()> completed)
{
    // Stored before `InitAnimation`, which picks the visible block by it. `Hide` reads the same
    // flag later, so opening and closing use the same variant.
    _isAdsAvailable = isAdsAvailable;
    _completed = std::move(completed);
    AnimationTime = (CalculateTime(maxStars) + 1.0f) * 0.8f;
    InitAnimation();
    return ShowAsync(Ref<TenthPlaceChallengeResultDialogAnimation>(this), maxStars);
}

void TenthPlaceChallengeResultDialogAnimation::InitAnimation()
{
    if (auto* block = adsBlock.Get())
        block->SetActive(_isAdsAvailable);
    if (auto* block = noAdsBlock.Get())
        block->SetActive(!_isAdsAvailable);
    ResetTween(showPlaceText);
}

Platform::Task<> TenthPlaceChallengeResultDialogAnimation::ShowAsync(Ref<TenthPlaceChallengeResultDialogAnimation> self,
                                                                     float maxStars)
{
    // Without a progress bar the fill counts as done at once and only the shared opening is waited
    // for. With 30 stars and a speed of 10 the bar is given 3 and 30.
    Platform::Task<> fill = Platform::Task<>::CompletedTask();
    if (auto* bar = self->progress ? self->progress->Slider() : nullptr)
        fill = bar->Play(maxStars / self->speed, maxStars);
    Platform::Task<> opening = self->ShowProgressAndStars();
    co_await Platform::WhenAll(std::move(fill), std::move(opening));
    if (!self)
        co_return;
    co_await self->HideProgress();
    if (!self)
        co_return;
    // Not awaited, so the place text runs together with the laurels.
    if (auto* text = self->showPlaceText.Get())
        text->Run().Forget();
    if (self->_isAdsAvailable)
    {
        ResetGroup(self->showAdsLaurelsAndCrown);
        co_await RunGroup(self->showAdsLaurelsAndCrown);
        if (!self)
            co_return;
        co_await RunGroup(self->showPlaceTweenGroup);
    }
    else
    {
        ResetGroup(self->showNoAdsLaurelsAndCrown);
        co_await RunGroup(self->showNoAdsLaurelsAndCrown);
        if (!self)
            co_return;
        co_await RunGroup(self->collectButtonShow);
    }
    if (!self)
        co_return;
    // Called once: the callback holds the dialog, which must not be kept past its showing.
    if (auto completed = std::exchange(self->_completed, nullptr))
        completed();
}

Platform::Task<> TenthPlaceChallengeResultDialogAnimation::HideProgress()
{
    if (auto* bar = progress.Get())
    {
        bar->ChangeStarState(false);
        return bar->Hide();
    }
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> TenthPlaceChallengeResultDialogAnimation::Hide()
{
    return HideAsync(Ref<TenthPlaceChallengeResultDialogAnimation>(this));
}

Platform::Task<> TenthPlaceChallengeResultDialogAnimation::HideAsync(Ref<TenthPlaceChallengeResultDialogAnimation> self)
{
    // These two groups run beside the awaited rating and place; `hideAll` waits for the awaited
    // group only.
    if (self->_isAdsAvailable)
    {
        RunGroup(self->hideAdsBlock).Forget();
        RunGroup(self->hideAdsLaurelsAndCrown).Forget();
    }
    else
    {
        RunGroup(self->collectButtonHide).Forget();
        RunGroup(self->hideNoAdsLaurelsAndCrown).Forget();
    }
    co_await RunGroup(self->hideRatingAndPlace);
    if (!self)
        co_return;
    co_await RunGroup(self->hideAll);
    if (!self)
        co_return;
    self->Reset();
}

// Puts the opening's tweens back for the next showing. The laurel groups are not in this list;
// `ShowAsync` resets the one it is about to run.
void TenthPlaceChallengeResultDialogAnimation::Reset()
{
    ResetTween(showBlackBg);
    ResetTween(showBlueBg);
    if (auto* bar = progress.Get())
        bar->Reset();
    ResetTween(showPlaceText);
    ResetGroup(showProgressAndRating);
    ResetTween(fullShowRatingStar);
    ResetGroup(showRatingStarBounds);
    ResetGroup(hideAll);
    ResetGroup(showPlaceTweenGroup);
    ResetGroup(collectButtonShow);
}

Platform::Task<> TenthPlaceChallengeResultDialog::Show(Model model)
{
    return ShowAsync(Ref<TenthPlaceChallengeResultDialog>(this), std::move(model));
}

Platform::Task<> TenthPlaceChallengeResultDialog::ShowAsync(Ref<TenthPlaceChallengeResultDialog> self, Model model)
{
    // Numbers this showing so that an older one can tell it was replaced. If a second `Show` comes
    // during the first opening, the count goes from 1 to 2; the first then finds that 1 is not 2
    // and neither arms Collect nor subscribes to the card.
    const std::uint64_t showing = ++self->_showings;
    self->_collect.Disarm();
    self->_reaction.Dispose();
    self->GetGameObject().SetActive(true);
    self->SetInteractive(false);
    // `Place` counts from zero: 9 is shown as 10.
    if (auto* label = self->placeLabel.Get())
        label->SetPlace(model.Place() + 1);
    // Built before the animation starts, since the choice between card and Collect asks this
    // presenter whether a video is available.
    self->BuildPresenter();
    Ref<Advertising::RewardedVideoWithCardView> card = self->adsView;
    if (card)
        card->Before(ViewStage::Show);
    // Read now because the model is moved away on the next line.
    const float stars = model.Stars();
    co_await self->Base::Show(std::move(model));
    if (!self)
        co_return;
    // Without a card there is nothing to offer a video on.
    const bool ads = card && self->_presenter && self->_presenter->IaAdsAvailable();
    // Named, not a temporary of the awaited call: the callback outlives this step.
    std::function<void()> completed = [self, showing]
    {
        if (self)
            self->OnStartAnimationCompleted(showing);
    };
    if (auto* animation = self->animationGroup.Get())
    {
        Platform::Task<> opening = animation->Show(stars, ads, std::move(completed));
        co_await opening;
    }
    if (!self || showing != self->_showings)
        co_return;
    if (card)
    {
        card->After(ViewStage::Show);
        // The handler holds a raw pointer, so the subscription must end before the object does;
        // hiding, `OnDestroy` and the next `Show` each dispose it.
        self->_reaction = card->ProceedReaction().Subscribe(
            [raw = self.Get()](const ReactionType& reaction) { raw->OnAdsProceedReaction(reaction); });
    }
}

void TenthPlaceChallengeResultDialog::BuildPresenter()
{
    // One presenter per showing: the one of the last showing ended with its hide.
    EndPresenter();
    // Without a builder there is no presenter, and the opening then takes the variant without a
    // video.
    if (!Builder)
        return;
    _presenter = Builder->Build<ClaimPresenter, GiftDialogView>(this);
    _presenter->OnStart();
}

void TenthPlaceChallengeResultDialog::EndPresenter()
{
    // Moved out first, so the member is already empty while `End` runs and a repeated call does
    // nothing. Hiding and `OnDestroy` can both come here for one showing.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void TenthPlaceChallengeResultDialog::OnStartAnimationCompleted(std::uint64_t showing)
{
    // `IsShowing` is tested too, since hiding does not change the number.
    if (showing != _showings || !IsShowing())
        return;
    if (auto* button = collectButton.Get())
        _collect.Arm(*button, [this] { OnCollectClicked(); });
}

void TenthPlaceChallengeResultDialog::OnCollectClicked()
{
    RaiseClaimClick();
}

void TenthPlaceChallengeResultDialog::OnAdsProceedReaction(ReactionType reaction)
{
    // `Collect` here means watching: it starts the video and raises no claim itself. Any other
    // reaction claims at once.
    if (reaction == ReactionType::Collect)
    {
        if (auto* card = adsView.Get())
            card->ShowAds();
        return;
    }
    RaiseClaimClick();
}

Platform::Task<> TenthPlaceChallengeResultDialog::HideAsync() { return HideDialogAsync(Ref<TenthPlaceChallengeResultDialog>(this)); }

Platform::Task<> TenthPlaceChallengeResultDialog::HideDialogAsync(Ref<TenthPlaceChallengeResultDialog> self)
{
    self->_reaction.Dispose();
    self->_collect.Disarm();
    Ref<Advertising::RewardedVideoWithCardView> card = self->adsView;
    if (card)
        card->Before(ViewStage::Hide);
    self->Base::Hide();
    if (auto* animation = self->animationGroup.Get())
        co_await animation->Hide();
    if (!self)
        co_return;
    self->GetGameObject().SetActive(false);
    if (card)
        card->After(ViewStage::Hide);
    self->EndPresenter();
}

void TenthPlaceChallengeResultDialog::SetInteractive(bool interactive)
{
    if (auto* button = collectButton.Get())
        button->SetInteractable(interactive);
}

void TenthPlaceChallengeResultDialog::OnDestroy()
{
    // Both inputs call into this object, so they are cut before the base teardown.
    _reaction.Dispose();
    _collect.Disarm();
    EndPresenter();
    Base::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
