/*
 * Wraps the base dialog's show and hide in animations, with the blocker active while they run.
 * Both run as static coroutines on a weak handle, which is tested after each wait because the
 * dialog may be destroyed meanwhile.
 */
#include "Views/ChallengeScreen/Streaks/Dialogs/BrokenStreakDialog.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
{

using Platform::Engine::Ref;

Platform::Task<> BrokenStreakDialog::Show()
{
    return PlayShow(Ref<BrokenStreakDialog>(this));
}

void BrokenStreakDialog::Hide()
{
    PlayHide(Ref<BrokenStreakDialog>(this)).Forget();
}

void BrokenStreakDialog::SetBlocker(bool active)
{
    if (auto* object = blocker.Get())
        object->SetActive(active);
}

Platform::Task<> BrokenStreakDialog::PlayShow(Ref<BrokenStreakDialog> self)
{
    // Reset before the base shows the dialog, so the animation does not start from the state its
    // last run left.
    if (auto* animation = self->showAnimation.Get())
        animation->ResetAll();
    self->SetBlocker(true);
    Platform::Task<> based = self->BaseNoTargetDialog::Show();
    co_await based;
    if (self && self->showAnimation)
    {
        Platform::Task<> shown = self->showAnimation->RunAllForceTask();
        co_await shown;
    }
    if (self)
        self->SetBlocker(false);
}

Platform::Task<> BrokenStreakDialog::PlayHide(Ref<BrokenStreakDialog> self)
{
    // Not switched off here: the next `PlayShow` does that at its end.
    self->SetBlocker(true);
    if (self->hideAnimation)
    {
        Platform::Task<> hidden = self->hideAnimation->RunAllForceTask();
        co_await hidden;
    }
    // The base hides the dialog only after the animation, which would otherwise play on a hidden
    // dialog.
    if (self)
        self->BaseNoTargetDialog::Hide();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
