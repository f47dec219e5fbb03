/*
 * Keeps a point's level, claimed state and card tilt, and passes them on to the labels, cards and
 * tweens that are set. The state is stored before a view is looked up, so it holds even where the
 * view is missing. A reward point reads the claimed state at the moment of a tap, so the last
 * MarkAsClaimed decides what its click event carries.
 */
#include "Views/ChallengeScreen/Streaks/StreakPoints.h"

#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

void StreakPoint::Show(const int& level)
{
    _level = level;
    if (auto* label = levelLabel.Get())
        label->SetText(std::to_string(level));
}

void StreakPoint::MarkAsClaimed(bool collected)
{
    _claimed = collected;
    auto* tween = activationTween.Get();
    if (!tween)
        return;
    if (collected)
    {
        tween->StopAll();
        tween->RunAllForce();
    }
    else
    {
        // Takes a point that was claimed before back to the unclaimed look; stopping alone would
        // leave it part way.
        tween->StopAll();
        tween->ResetAll();
    }
}

Platform::Task<> StreakPoint::RunTransitionToThis()
{
    // Without a tween the caller gets a finished task, so awaiting it does not stall.
    if (auto* tween = transitionToTween.Get())
        return tween->RunAllForceTask();
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> StreakPoint::RunTransitionFromThis()
{
    if (auto* tween = transitionFromTween.Get())
        return tween->RunAllForceTask();
    return Platform::Task<>::CompletedTask();
}

void StreakRewardPoint::OnCreate()
{
    // Drops an earlier listener first, so a repeated call does not raise the event twice per tap.
    _hintListener.Dispose();
    if (auto* button = hintButton.Get())
        _hintListener = button->OnClick().AddListener([this] { _clicked.Invoke(Claimed()); });
}

void StreakRewardPoint::OnDestroy()
{
    // The handler captures `this`, so it must not outlive the point.
    _hintListener.Dispose();
    StreakPoint::OnDestroy();
}

void StreakRewardPoint::ApplyRotation(float degrees)
{
    _rotation = degrees;
    if (auto* container = rewardContainer.Get())
        container->SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

void StreakRewardPoint::SetRewardModel(const Shared::Models::Rewards::Responses::RewardModel& reward)
{
    if (auto* card = rewardCard.Get())
        card->Show(reward);
}

void StreakRewardPoint::HideReward()
{
    // Both tweens may fade the same group, so the opposite one is stopped before this one runs.
    if (auto* show = showRewardTween.Get())
        show->StopAll();
    if (auto* hide = hideRewardTween.Get())
    {
        hide->StopAll();
        hide->RunAllForce();
    }
}

void StreakRewardPoint::ShowReward()
{
    if (auto* hide = hideRewardTween.Get())
        hide->StopAll();
    if (auto* show = showRewardTween.Get())
    {
        show->StopAll();
        show->RunAllForce();
    }
}

void StreakPointView::UpdateImage(const Platform::Engine::Sprite& sprite)
{
    if (auto* image = pointImage.Get())
        image->SetSprite(sprite);
}

void StreakPointView::UpdateText(const std::string& text)
{
    if (auto* label = streakNumber.Get())
        label->SetText(text);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
