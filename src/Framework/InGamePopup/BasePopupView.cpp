/*
 * Plays a popup view in and out as coroutines that hold an engine reference to the view rather
 * than a bare `this`, so each can tell after its await whether the view still exists.
 */
#include "Framework/InGamePopup/BasePopupView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace Framework::InGamePopup
{

Platform::Task<> BasePopupView::ShowAsync()
{
    return PlayIn(Platform::Engine::Ref<BasePopupView>(this));
}

Platform::Task<> BasePopupView::CloseAsync()
{
    return PlayOut(Platform::Engine::Ref<BasePopupView>(this));
}

Platform::Task<> BasePopupView::PlayIn(Platform::Engine::Ref<BasePopupView> self)
{
    self->_listener.InStarted();
    if (auto* played = self->transition.Get())
    {
        Platform::Task<> in = played->PlayInAsync();
        co_await in;
    }
    if (self)
        self->_listener.InCompleted();
}

Platform::Task<> BasePopupView::PlayOut(Platform::Engine::Ref<BasePopupView> self)
{
    self->_listener.OutStarted();
    if (auto* played = self->transition.Get())
    {
        Platform::Task<> out = played->PlayOutAsync();
        co_await out;
    }
    // A view destroyed or disposed while its out transition played reports neither the end of it
    // nor `Closed`.
    if (!self || self->_disposed)
        co_return;
    self->_listener.OutCompleted();
    self->_closed.OnNext({});
}

void BasePopupView::Dispose()
{
    if (_disposed)
        return;
    // Set before anything is torn down: destroying the object leads to `OnDestroy`, which calls
    // `Dispose` again and must find it already done.
    _disposed = true;
    if (auto* played = transition.Get())
        played->OnDisposed();
    _closed.Dispose();
    if (!IsDestroyed())
        Platform::Engine::Object::Destroy(Component::GetGameObject());
}

void BasePopupView::OnDestroy()
{
    Dispose();
}

} // namespace Framework::InGamePopup
