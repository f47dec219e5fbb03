/*
 * Runs a panel's show and hide as coroutines that hold a reference to the panel, activating its
 * object before the show tweens and deactivating it after the hide tweens.
 */
#include "Views/Common/Dialogs/AnimatedPanel.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Dialogs
{

using Tweeners::Detail::Require;

Platform::Task<> AnimatedPanel::Show()
{
    return PlayShow(Platform::Engine::Ref<AnimatedPanel>(this));
}

Platform::Task<> AnimatedPanel::Hide()
{
    return PlayHide(Platform::Engine::Ref<AnimatedPanel>(this));
}

void AnimatedPanel::ResetPanel()
{
    Require(showTweens, "showTweens").ResetAll();
}

Platform::Task<> AnimatedPanel::PlayShow(Platform::Engine::Ref<AnimatedPanel> self)
{
    self->GetGameObject().SetActive(true);
    // Taps stay off until the show tweens have ended; without show tweens they come back at once.
    Require(self->canvasGroup, "canvasGroup").SetBlocksRaycasts(false);
    if (auto* group = self->showTweens.Get())
    {
        Platform::Task<> tweens = group->ReRunAllTask();
        co_await tweens;
    }
    // The panel may be destroyed during the wait, so the reference is tested before it is used
    // again.
    if (self)
        Require(self->canvasGroup, "canvasGroup").SetBlocksRaycasts(true);
}

Platform::Task<> AnimatedPanel::PlayHide(Platform::Engine::Ref<AnimatedPanel> self)
{
    // Nothing here turns taps back on after a hide; the next show does.
    Require(self->canvasGroup, "canvasGroup").SetBlocksRaycasts(false);
    if (auto* group = self->hideTweens.Get())
    {
        Platform::Task<> tweens = group->ReRunAllTask();
        co_await tweens;
    }
    if (self)
        self->GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Common::Dialogs
