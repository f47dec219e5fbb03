/*
 * Wraps the base dialog's show and hide in tween groups, using the base's showing state to ignore
 * repeated calls. Show waits for the base before its tweens, whereas hide closes the base first
 * and lets the tweens run on unawaited.
 */
#include "Views/Common/Dialogs/NoTargetAnimatedDialog.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

using Tweeners::Detail::Require;

Platform::Task<> NoTargetAnimatedDialog::Show()
{
    // A repeated call gets a finished task and does not wait for a show still in progress.
    if (IsShowing())
        return Platform::Task<>::CompletedTask();
    return PlayShow(Platform::Engine::Ref<NoTargetAnimatedDialog>(this));
}

void NoTargetAnimatedDialog::Hide()
{
    if (!IsShowing())
        return;
    PlayHide(Platform::Engine::Ref<NoTargetAnimatedDialog>(this)).Forget();
}

Platform::Task<> NoTargetAnimatedDialog::PlayShow(Platform::Engine::Ref<NoTargetAnimatedDialog> self)
{
    Platform::Task<> based = self->BaseNoTargetDialog::Show();
    co_await based;
    self->GetGameObject().SetActive(true);
    // Set before the tweens start, so a tap cannot reach an element that is still moving.
    Require(self->canvasGroup, "canvasGroup").SetBlocksRaycasts(false);
    Platform::Task<> tweens = Require(self->showTweens, "showTweens").RunAllTask();
    co_await tweens;
    // The dialog may be destroyed while the tweens play.
    if (self)
        Require(self->canvasGroup, "canvasGroup").SetBlocksRaycasts(true);
}

Platform::Task<> NoTargetAnimatedDialog::PlayHide(Platform::Engine::Ref<NoTargetAnimatedDialog> self)
{
    // Closing the base first makes a second hide during the tweens return early.
    self->BaseNoTargetDialog::Hide();
    Require(self->canvasGroup, "canvasGroup").SetBlocksRaycasts(false);
    Platform::Task<> tweens = Require(self->hideTweens, "hideTweens").RunAllTask();
    co_await tweens;
    // Deactivated last, since the tweens need the object visible until they end.
    if (self)
        self->GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
