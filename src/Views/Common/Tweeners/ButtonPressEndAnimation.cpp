/*
 * Replays a tween group some time after a button click and shows a list of objects for the length
 * of the replay. The start step subscribes to the click and hides the objects, and each click then
 * launches its own detached cycle.
 */
#include "Views/Common/Tweeners/ButtonPressEndAnimation.h"

#include "Platform/Tasks/Waits.h"
#include "Views/Common/Tweeners/ButtonPressStartAnimation.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

void ButtonPressEndAnimation::Start()
{
    // Owned by the component, which ends it in its destroy step: `this` is alive whenever a click
    // arrives.
    Detail::Require(button, "button")
        .OnClick()
        .AddListener(
            [this]
            {
                // The delay is converted at the click, so changing it later affects only the
                // clicks that follow.
                Cycle(Platform::Engine::Ref<ButtonPressEndAnimation>(this),
                      Detail::TenthsToMilliseconds(delay), DestroyCancellationToken())
                    .Forget();
            })
        .AddTo(*this);
    Detail::SetActive(disableObjects, false);
}

Platform::Task<> ButtonPressEndAnimation::Cycle(Platform::Engine::Ref<ButtonPressEndAnimation> self,
                                                int milliseconds, Platform::CancellationToken destroyed)
{
    // Destroying the component cancels this wait, which ends the cycle before it touches the
    // component again.
    Platform::Task<> wait = Platform::Delay(milliseconds, destroyed);
    co_await wait;
    Detail::SetActive(self->disableObjects, true);
    TweenGroup& group = Detail::Require(self->tweens, "tweens");
    group.StopAll();
    Platform::Task<> run = group.ReRunAllTask();
    co_await run;
    // The component may be gone once the group's run ends, so the handle is tested before its
    // objects are used.
    if (self)
        Detail::SetActive(self->disableObjects, false);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
