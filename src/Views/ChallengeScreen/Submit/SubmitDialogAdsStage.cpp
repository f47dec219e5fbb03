/*
 * Turns the card's reactions into one awaited result. Show creates the completion source and plays
 * the stage in, Subscribe routes the card's reactions to OnAdsProceedReaction, and that completes
 * the source unless the reaction only starts the video. Switching the stage off or destroying it
 * cancels the wait. Initialize has to come before Show, as it hands the listeners to the
 * animations.
 */
#include "Views/ChallengeScreen/Submit/SubmitDialogAdsStage.h"

#include "Platform/Core/Exceptions.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
{

using Platform::Engine::Ref;
using ViewStages::ViewStage;

std::string SubmitDialogAdsStage::Placement() const
{
    auto* card = adsView.Get();
    return card != nullptr ? card->placementInfo.AdsPlacement() : std::string();
}

// Initialize, Show, Hide and Collect can't work without animations and throw through here;
// ResetAll reads the Ref itself, so closing the dialog doesn't fail for that reason.
ViewStages::ViewStageAnimations& SubmitDialogAdsStage::Animations() const
{
    auto* animations = stageAnimations.Get();
    if (animations == nullptr)
        throw Platform::InvalidOperationException("The submit dialog's video stage has no stage animations.");
    return *animations;
}

void SubmitDialogAdsStage::Initialize()
{
    auto listeners = std::make_shared<ViewStages::ViewStageListeners>();
    if (auto* card = adsView.Get())
        listeners->push_back(Ref<ViewStages::IViewStageListener>(*card));
    listeners->push_back(Ref<ViewStages::IViewStageListener>(*this));
    auto& animations = Animations();
    animations.Initialize(listeners);
    animations.InitializeAllTween();
}

Platform::Task<SubmitDialogAdsStage::ReactionType> SubmitDialogAdsStage::Show()
{
    // The source exists before the animation starts, so a reaction given while the stage is still
    // coming in is kept.
    InputCompletionSource.emplace();
    auto waited = InputCompletionSource->Task();
    auto& animations = Animations();
    animations.ResetTweenBy(ViewStage::Show);
    Platform::Task<> played = animations.Play(ViewStage::Show);
    return RunShow(Ref<SubmitDialogAdsStage>(*this), std::move(played), std::move(waited));
}

Platform::Task<SubmitDialogAdsStage::ReactionType> SubmitDialogAdsStage::RunShow(Ref<SubmitDialogAdsStage> self,
                                                                                  Platform::Task<> played,
                                                                                  Platform::Task<ReactionType> waited)
{
    // The result is held back until the animation ends: a Skip pressed midway completes `waited`
    // at once, but the caller gets it only after `played`.
    co_await played;
    // A cancelled wait throws here and skips the reset; the finished source then stays until the
    // next Show replaces it.
    const ReactionType reaction = co_await waited;
    if (auto* stage = self.Get())
        stage->InputCompletionSource.reset();
    co_return reaction;
}

Platform::Task<> SubmitDialogAdsStage::Hide()
{
    return Animations().Play(ViewStage::Hide);
}

Platform::Task<> SubmitDialogAdsStage::Collect()
{
    // Cuts off the card first, so no further reaction arrives while the stage plays out.
    Unsubscribe();
    return Animations().Play(ViewStage::Collect);
}

void SubmitDialogAdsStage::ResetAll()
{
    if (auto* animations = stageAnimations.Get())
        animations->ResetAllTween();
}

void SubmitDialogAdsStage::Subscribe()
{
    // Disposing first keeps a single handler when Subscribe runs twice.
    _reaction.Dispose();
    if (auto* card = adsView.Get())
        _reaction = card->ProceedReaction().Subscribe([this](const ReactionType& reaction) { OnAdsProceedReaction(reaction); });
}

void SubmitDialogAdsStage::Unsubscribe()
{
    _reaction.Dispose();
}

void SubmitDialogAdsStage::OnDisable()
{
    CancelPending();
}

void SubmitDialogAdsStage::OnDestroy()
{
    _reaction.Dispose();
    CancelPending();
}

// Does nothing to a wait that already has its result. It works on a copy because the waiter can
// resume inside the call.
void SubmitDialogAdsStage::CancelPending()
{
    if (InputCompletionSource)
    {
        auto source = *InputCompletionSource;
        source.TrySetCanceled();
    }
}

// For a watched video this runs twice: Collect starts the video and leaves the source pending,
// then Completed fulfils it. Skip fulfils it directly.
void SubmitDialogAdsStage::OnAdsProceedReaction(ReactionType reaction)
{
    if (reaction == ReactionType::Collect)
    {
        // The player chose to watch: the video starts and the stage waits for its close.
        if (auto* card = adsView.Get())
            card->ShowAds();
        return;
    }
    // A copy: the waiter resumes inside this call and lets the source go.
    if (InputCompletionSource)
    {
        auto source = *InputCompletionSource;
        source.TrySetResult(reaction);
    }
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Submit
