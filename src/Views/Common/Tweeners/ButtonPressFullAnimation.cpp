#include "Views/Common/Tweeners/ButtonPressFullAnimation.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"
#include "Views/Common/Tweeners/TogglePressFullAnimation.h"

// The button's and the toggle's forms share this file: the same three subscriptions.

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

namespace
{

template <typename TControl>
void Subscribe(TControl& control, const Platform::Engine::Ref<TweenGroup>& tweens,
               Platform::Rx::CompositeDisposable& subscriptions)
{
    // The listeners hold the group through its handle and check it; the component disposes them
    // when it is destroyed.
    auto run = [tweens]
    {
        if (auto* group = tweens.Get())
            group->RunAllForce();
    };
    auto inverse = [tweens]
    {
        if (auto* group = tweens.Get())
            group->InverseAllForce();
    };
    subscriptions.Add(control.OnPressed().AddListener(run));
    subscriptions.Add(control.OnNormal().AddListener(inverse));
    subscriptions.Add(control.OnSelected().AddListener(inverse));
}

} // namespace

void ButtonPressFullAnimation::Start()
{
    Subscribe(Detail::Require(button, "button"), tweens, _subscriptions);
}

void ButtonPressFullAnimation::OnDestroy()
{
    _subscriptions.Dispose();
}

void TogglePressFullAnimation::Start()
{
    Subscribe(Detail::Require(toggle, "toggle"), tweens, _subscriptions);
}

void TogglePressFullAnimation::OnDestroy()
{
    _subscriptions.Dispose();
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
