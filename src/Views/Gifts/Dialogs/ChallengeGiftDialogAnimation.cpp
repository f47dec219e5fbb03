/*
 * Plays the gift dialog's opening and closing by chaining tweens, the progress bar and the gift
 * grid. Show fixes `AnimationTime`, then starts two strands side by side: the backgrounds with the
 * rating star, whose task it returns, and the reveal of the gifts, which runs unawaited. When the
 * reveal ends, RunAnimation hides the progress bar and shows the button, and then the completion
 * callback fires. Hide plays the closing and resets the tweens for the next showing.
 */
#include "Views/Gifts/Dialogs/ChallengeGiftDialogAnimation.h"

#include "Framework/Logger/LoggerExtensions.h"

#include <algorithm>

#include <utility>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

using Common::Tweeners::BaseTweener;
using Common::Tweeners::TweenGroup;
using Platform::Engine::Ref;

// A tween that is not set gives a finished task, so callers can await the result without testing
// for it; the group version does the same.
Platform::Task<> BaseChallengeResultDialogAnimation::RunTween(const Ref<BaseTweener>& tween)
{
    if (auto* live = tween.Get())
        return live->Run();
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> BaseChallengeResultDialogAnimation::RunTween(const Ref<BaseTweener>& tween, float time)
{
    if (auto* live = tween.Get())
        return live->OverrideTime(time).Run();
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> BaseChallengeResultDialogAnimation::RunGroup(const Ref<TweenGroup>& group)
{
    if (auto* live = group.Get())
        return live->RunAllTask();
    return Platform::Task<>::CompletedTask();
}

void BaseChallengeResultDialogAnimation::ResetTween(const Ref<BaseTweener>& tween)
{
    if (auto* live = tween.Get())
        live->ResetTween();
}

void BaseChallengeResultDialogAnimation::ResetGroup(const Ref<TweenGroup>& group)
{
    if (auto* live = group.Get())
        live->ResetAll();
}

float BaseChallengeResultDialogAnimation::CalculateTime(float maxGiftRating) const
{
    // Time is rating over speed, held between the two limits. With a speed of 2 and limits of 1
    // and 4, a rating of 6 takes 3, while 20 would take 10 and is cut to 4. `speed` must not be
    // zero.
    const float time = maxGiftRating / speed;
    return std::min(std::max(time, minAnimationTime), maxAnimationTime);
}

Platform::Task<> BaseChallengeResultDialogAnimation::ShowProgressAndStars()
{
    return ShowProgressAndStarsAsync(Ref<BaseChallengeResultDialogAnimation>(this));
}

// Needs `AnimationTime` to be set already. With a total of 8, the black background fades in over
// 2, the blue one is then set with a time of 0, and the black one runs back over the remaining 6.
Platform::Task<> BaseChallengeResultDialogAnimation::ShowProgressAndStarsAsync(Ref<BaseChallengeResultDialogAnimation> self)
{
    const float total = self->AnimationTime;
    const float blackBg = total * 0.25f;
    // Started here but awaited further down, so the progress group and the rating star play during
    // the fade.
    Platform::Task<> black = RunTween(self->showBlackBg, blackBg);
    if (auto* group = self->showProgressAndRating.Get())
        group->RunAllTask().Forget();
    if (auto* bar = self->progress.Get())
        bar->ChangeStarState(true);
    self->ShowRatingStar().Forget();
    co_await black;
    if (!self)
        co_return;
    co_await RunTween(self->showBlueBg, 0.0f);
    if (!self)
        co_return;
    // Not awaited, so the returned task completes while the black background is still fading out.
    if (auto* tween = self->showBlackBg.Get())
        tween->OverrideTime(total - blackBg).Inverse().Forget();
}

Platform::Task<> BaseChallengeResultDialogAnimation::ShowRatingStar()
{
    return ShowRatingStarAsync(Ref<BaseChallengeResultDialogAnimation>(this));
}

Platform::Task<> BaseChallengeResultDialogAnimation::ShowRatingStarAsync(Ref<BaseChallengeResultDialogAnimation> self)
{
    // Two short parts and a long rest fill the whole time: with a minimum of 3 and an
    // `AnimationTime` of 8, they last 1, 1 and 6. The rest stays positive for a positive minimum
    // not above the maximum, because Show gives at least 0.8 of the minimum and the two parts take
    // two thirds of it.
    const float part = self->minAnimationTime / 3.0f;
    const float full = self->AnimationTime - 2.0f * part;
    co_await RunTween(self->partShowRatingStar, part);
    if (!self)
        co_return;
    if (auto* bounds = self->showRatingStarBounds.Get())
        co_await bounds->RunAllTask(part);
    if (!self)
        co_return;
    co_await RunTween(self->fullShowRatingStar, full);
}

void ChallengeGiftDialogAnimation::Construct(std::shared_ptr<Platform::ILogger> logger) { _logger = std::move(logger); }

Platform::Task<> ChallengeGiftDialogAnimation::Show(float maxStars, ChallengeGiftsGridView* giftGridView,
                                                    std::function<void()> completed)
{
    _giftsGridView = Ref<ChallengeGiftsGridView>(giftGridView);
    _completed = std::move(completed);
    // Starting from 0 keeps gifts with -1 stars from lowering the result; they still count towards
    // the number of cards.
    float highest = 0.0f;
    int count = 0;
    if (giftGridView != nullptr)
        for (const auto& view : giftGridView->ActiveGifts())
            if (auto* live = view.Get())
            {
                highest = std::max(highest, static_cast<float>(live->CurrentViewModel().Stars));
                ++count;
            }
    // Each card adds one unit before the scaling: a clamped time of 3 with 4 cards gives (3 + 4) *
    // 0.8 = 5.6. This must precede ShowProgressAndStars, which reads the value.
    AnimationTime = (CalculateTime(highest) + static_cast<float>(count)) * 0.8f;
    RevealAsync(Ref<ChallengeGiftDialogAnimation>(this), _giftsGridView, maxStars).Forget();
    return ShowProgressAndStars();
}

Platform::Task<> ChallengeGiftDialogAnimation::RevealAsync(Ref<ChallengeGiftDialogAnimation> self,
                                                           Ref<ChallengeGiftsGridView> grid, float maxStars)
{
    // A failed or missing grid still leads on to OnGiftsCompleted, so the button appears and the
    // dialog can be left.
    try
    {
        if (auto* live = grid.Get())
        {
            ProgressSlider* slider = self->progress ? self->progress->Slider() : nullptr;
            Platform::Task<> reveal = live->Show(maxStars, self->speed, slider, {});
            co_await reveal;
        }
    }
    catch (...)
    {
        if (self)
            Framework::Logger::LoggerExtensions::LogErrorException(self->_logger.get(), LogTag, std::current_exception(),
                                                                   "Challenge gift dialog reveal failed");
    }
    if (self)
        self->OnGiftsCompleted();
}

void ChallengeGiftDialogAnimation::OnGiftsCompleted() { RunAnimationAsync(Ref<ChallengeGiftDialogAnimation>(this)).Forget(); }

Platform::Task<> ChallengeGiftDialogAnimation::RunAnimationAsync(Ref<ChallengeGiftDialogAnimation> self)
{
    // A failure here is logged and not passed on, so the completion callback below still runs and
    // Collect can be armed.
    try
    {
        co_await self->RunAnimation();
    }
    catch (...)
    {
        if (self)
            Framework::Logger::LoggerExtensions::LogErrorException(self->_logger.get(), LogTag, std::current_exception(),
                                                                   "Challenge gift dialog reveal failed");
    }
    if (!self)
        co_return;
    // Called once: the callback holds the dialog, which must not be kept past its showing.
    if (auto completed = std::exchange(self->_completed, nullptr))
        completed();
}

Platform::Task<> ChallengeGiftDialogAnimation::RunAnimation() { return RunBaseAsync(Ref<ChallengeGiftDialogAnimation>(this)); }

Platform::Task<> ChallengeGiftDialogAnimation::RunBaseAsync(Ref<ChallengeGiftDialogAnimation> self)
{
    if (auto* bar = self->progress.Get())
    {
        bar->ChangeStarState(false);
        // Awaited, so the progress bar is gone before the place and the button come in.
        co_await bar->Hide();
    }
    if (!self)
        co_return;
    co_await RunGroup(self->showPlaceAndButton);
}

Platform::Task<> ChallengeGiftDialogAnimation::Hide() { return HideAsync(Ref<ChallengeGiftDialogAnimation>(this)); }

Platform::Task<> ChallengeGiftDialogAnimation::HideAsync(Ref<ChallengeGiftDialogAnimation> self)
{
    // The rating and place leave before the background does. The grid's collections and the tweens
    // are reset after both, when the jump back to their start is no longer covered by a running
    // hide.
    co_await RunGroup(self->hideRatingAndPlace);
    if (!self)
        co_return;
    co_await RunTween(self->hideBg);
    if (!self)
        co_return;
    if (auto* grid = self->_giftsGridView.Get())
        grid->ResetCollections();
    self->Reset();
}

void ChallengeGiftDialogAnimation::Reset()
{
    ResetTween(showBlackBg);
    ResetTween(showBlueBg);
    if (auto* bar = progress.Get())
        bar->Reset();
    ResetTween(hideRating);
    ResetGroup(showProgressAndRating);
    ResetTween(fullShowRatingStar);
    ResetGroup(showRatingStarBounds);
    ResetTween(hideBg);
}

void CommonChallengeGiftDialogAnimation::Reset()
{
    // The base resets the shared tweens; the two below are played by this variant's
    // RunCommonAsync.
    ChallengeGiftDialogAnimation::Reset();
    ResetTween(showPlaceText);
    ResetGroup(showLaurelsAndCrown);
}

Platform::Task<> CommonChallengeGiftDialogAnimation::RunAnimation()
{
    return RunCommonAsync(Ref<CommonChallengeGiftDialogAnimation>(this));
}

Platform::Task<> CommonChallengeGiftDialogAnimation::RunCommonAsync(Ref<CommonChallengeGiftDialogAnimation> self)
{
    if (auto* bar = self->progress.Get())
    {
        bar->ChangeStarState(false);
        co_await bar->Hide();
    }
    if (!self)
        co_return;
    // The text runs alongside the laurels and crown, and just the latter are awaited. The group
    // with the button stays last, as in the base sequence, so the completion callback follows it.
    if (auto* text = self->showPlaceText.Get())
        text->Run().Forget();
    co_await RunGroup(self->showLaurelsAndCrown);
    if (!self)
        co_return;
    co_await RunGroup(self->showPlaceAndButton);
}

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
