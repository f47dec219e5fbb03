/*
 * Links a vertical drag to a panel's layers and runs its show, snap-back and dismissal animations.
 * Each animation is a static coroutine that waits for the tweens, checks that the component still
 * exists and then awaits the matching event's handlers. Blocking and unblocking the drag input
 * around these waits keeps the player from pulling a panel that is moving by itself.
 */
#include "Views/Common/Parallax/ParallaxSystemBase.h"

#include "Framework/Core/Extensions/DelegateExtensions.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Parallax
{

using Framework::Core::Extensions::DelegateExtensions;
using Tweeners::Detail::Require;

void ParallaxSystemBase::Awake()
{
    VerticalDragControl& drag = Require(dragControl, "dragControl");
    // Owned by the component, which ends them in its destroy step, so `this` is alive when the
    // drag step runs; the animations hold the component by its handle and check it after every
    // wait.
    drag.OnPlayerDrag().AddListener([this](float pull) { DragStep(pull); }).AddTo(*this);
    drag.OnDragReset().Subscribe([self = Self(this)] { return SnapBack(self); }).AddTo(*this);
    drag.OnDragComplete().Subscribe([self = Self(this)] { return Dismiss(self); }).AddTo(*this);
}

void ParallaxSystemBase::DragStep(float pull)
{
    // A pull of 0.25 puts the layers at progress 0.75; they move before the listeners hear of it.
    Require(lerpGroup, "lerpGroup").SetProgress(1.0f - pull);
    _onDrag.Invoke(pull);
}

Platform::Task<> ParallaxSystemBase::RunShowAnimations()
{
    return Show(Self(this));
}

Platform::Task<> ParallaxSystemBase::RunHideAnimations()
{
    // The same path as a completed drag, so hiding from code also raises the drag-complete event.
    return Dismiss(Self(this));
}

Platform::Task<> ParallaxSystemBase::SnapBack(Self self)
{
    Platform::Task<> back = Require(self->showLerpTweeners, "showLerpTweeners").RunAllTask();
    co_await back;
    if (!self)
        co_return;
    // Input opens before the reset handlers run, unlike in Show, so a slow handler does not hold
    // up the next drag.
    Require(self->dragControl, "dragControl").BlockInput(false);
    Platform::Task<> handlers = DelegateExtensions::InvokeAsync(self->_onDragResetAsync);
    co_await handlers;
}

Platform::Task<> ParallaxSystemBase::Dismiss(Self self)
{
    // Blocked before the tweens start and not reopened here; Show does that.
    Require(self->dragControl, "dragControl").BlockInput(true);
    Platform::Task<> away = Require(self->showLerpTweeners, "showLerpTweeners").InverseAllTask();
    co_await away;
    if (!self)
        co_return;
    Platform::Task<> handlers = DelegateExtensions::InvokeAsync(self->_onDragCompleteAsync);
    co_await handlers;
}

Platform::Task<> ParallaxSystemBase::Show(Self self)
{
    Tweeners::TweenGroup& tweeners = Require(self->showLerpTweeners, "showLerpTweeners");
    // Puts the tweens back to their start, so a panel shown again does not begin from where it was
    // left.
    tweeners.ResetAll();
    Require(self->dragControl, "dragControl").BlockInput(true);
    Platform::Task<> shown = tweeners.RunAllTask();
    co_await shown;
    if (!self)
        co_return;
    Platform::Task<> handlers = DelegateExtensions::InvokeAsync(self->_onShowAsync);
    co_await handlers;
    // Checked again because a handler may have destroyed the panel.
    if (self)
        Require(self->dragControl, "dragControl").BlockInput(false);
}

} // namespace Drapo::PresentationLayer::Views::Common::Parallax
