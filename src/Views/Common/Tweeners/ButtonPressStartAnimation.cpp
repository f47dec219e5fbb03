/*
 * Plays a tween group on a button press, one cycle at a time, and holds the two helpers that press
 * animations use for delays and for showing objects. A press sets the running flag and launches a
 * detached cycle, which clears the flag however it ends.
 */
#include "Views/Common/Tweeners/ButtonPressStartAnimation.h"

#include "Platform/Tasks/Waits.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

#include <exception>

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

int Detail::TenthsToMilliseconds(float tenths)
{
    // A tenth is 100 milliseconds and the cast drops the fraction, so 2.5 gives 250 and 0.125
    // gives 12.
    return static_cast<int>(tenths * 100.0f);
}

void Detail::SetActive(const std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>>& objects,
                       bool active)
{
    for (const auto& object : objects)
        Require(object, "disableObjects").SetActive(active);
}

void ButtonPressStartAnimation::Start()
{
    // Owned by the component, which ends it in its destroy step: `this` is alive whenever a press
    // arrives.
    Detail::Require(button, "button").OnPressed().AddListener([this] { OnPressed(); }).AddTo(*this);
    Detail::SetActive(disableObjects, false);
}

void ButtonPressStartAnimation::OnPressed()
{
    if (_running)
        return;
    // Set before the cycle is launched, because a cycle that ended within the call would clear the
    // flag first and a later set would block all further presses.
    _running = true;
    Cycle(Platform::Engine::Ref<ButtonPressStartAnimation>(this), Detail::TenthsToMilliseconds(delay),
          DestroyCancellationToken())
        .Forget();
}

Platform::Task<> ButtonPressStartAnimation::Cycle(Platform::Engine::Ref<ButtonPressStartAnimation> self,
                                                  int milliseconds, Platform::CancellationToken destroyed)
{
    std::exception_ptr failure;
    try
    {
        // Reset before the wait, so the group already stands at its start values while the delay
        // passes.
        Detail::Require(self->tweens, "tweens").ResetAll();
        Platform::Task<> wait = Platform::Delay(milliseconds, destroyed);
        co_await wait;
        Detail::SetActive(self->disableObjects, true);
        Platform::Task<> run = Detail::Require(self->tweens, "tweens").RunAllForceTask();
        co_await run;
        if (self)
            Detail::SetActive(self->disableObjects, false);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The failure is held back until here so that the flag is cleared first. A cancellation, such
    // as the one from destroying the component during the delay, then ends the cycle quietly, and
    // other failures are thrown on.
    if (auto* alive = self.Get())
        alive->_running = false;
    if (failure && !Platform::IsCancellation(failure))
        std::rethrow_exception(failure);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
