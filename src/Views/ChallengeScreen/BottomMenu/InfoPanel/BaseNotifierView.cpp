#include "Views/ChallengeScreen/BottomMenu/InfoPanel/BaseNotifierView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/Waits.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

using Platform::Engine::Ref;

void BaseNotifierView::Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService)
{
    _vibrationService = std::move(vibrationService);
}

void BaseNotifierView::Awake()
{
    // Ends in OnDestroy: `this` is alive whenever it runs.
    if (auto* tap = button.Get())
        _clickListener = tap->OnClick().AddListener([this] { ClickAction(); });
    if (auto* animation = showAnimation.Get())
    {
        animation->InitAll();
        animation->ResetAll();
    }
}

void BaseNotifierView::OnDestroy()
{
    _clickListener.Dispose();
}

void BaseNotifierView::ClickAction()
{
    if (_vibrationService)
        _vibrationService->LightTouch();
}

void BaseNotifierView::ActivateNotification()
{
    if (_active)
        return;
    _active = true;
    _statusChanged.OnNext(this);
}

void BaseNotifierView::DeactivateNotification()
{
    if (!_active)
        return;
    _active = false;
    _statusChanged.OnNext(this);
}

Platform::Task<> BaseNotifierView::Show()
{
    if (!_active)
        return Platform::Task<>::CompletedTask();
    return RunShow(Ref<BaseNotifierView>(*this), ++_showing);
}

Platform::Task<> BaseNotifierView::Hide()
{
    // Nothing shows: nothing to play backwards.
    if (!GetGameObject().ActiveSelf())
        return Platform::Task<>::CompletedTask();
    return RunHide(Ref<BaseNotifierView>(*this), ++_showing);
}

Platform::Task<> BaseNotifierView::RunShow(Ref<BaseNotifierView> self, int showing)
{
    self->GetGameObject().SetActive(true);
    co_await Platform::NextFrame(self->DestroyCancellationToken());
    // Hidden, or shown again, meanwhile: that one decides.
    if (!self || self->_showing != showing)
        co_return;
    // The row two levels up places the notifiers side by side.
    if (auto* holder = self->GetTransform().Parent())
        if (auto* row = dynamic_cast<Platform::Engine::RectTransform*>(holder->Parent()))
            Platform::Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*row);
    if (auto* animation = self->showAnimation.Get())
    {
        // A hide still playing backwards would leave the notifier on but unseen: play forwards
        // from where it is.
        if (self->_playingBack)
        {
            self->_playingBack = false;
            animation->RunAllForce();
        }
        else if (!animation->Running())
            animation->RunAll();
    }
}

Platform::Task<> BaseNotifierView::RunHide(Ref<BaseNotifierView> self, int showing)
{
    if (auto* animation = self->showAnimation.Get())
    {
        self->_playingBack = true;
        Platform::Task<> inverse = animation->InverseAllForceTask();
        co_await inverse;
        if (self && self->_showing == showing)
            self->_playingBack = false;
    }
    // NOTE: a show that came while the animation played back keeps the notifier on.
    if (self && self->_showing == showing)
        self->GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
