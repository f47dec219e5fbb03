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
               Platform::Engine::Component& owner)
{
    // The listeners hold the group through its handle and check it; the component ends them in
    // its destroy step.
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
    control.OnPressed().AddListener(run).AddTo(owner);
    control.OnNormal().AddListener(inverse).AddTo(owner);
    control.OnSelected().AddListener(inverse).AddTo(owner);
}

} // namespace

void ButtonPressFullAnimation::Start()
{
    Subscribe(Detail::Require(button, "button"), tweens, *this);
}

void TogglePressFullAnimation::Start()
{
    Subscribe(Detail::Require(toggle, "toggle"), tweens, *this);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
