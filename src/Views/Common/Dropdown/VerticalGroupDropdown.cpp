/*
 * Drives a header's height and arrow from one flag, `_expanded`. A tap, `Expand` and `Collapse`
 * set the flag and then reach `ChangeState`, the tap by way of the virtual `ExpandedClicked`;
 * `ChangeToActual` replays the flag as it stands. `ChangeState` starts the sequence and returns a
 * task that ends with it. `Initialize` must run before the first collapse or release, since both
 * go back to the height it records.
 */
#include "Views/Common/Dropdown/VerticalGroupDropdown.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Dropdown
{

using Platform::Engine::LayoutElement;
using Platform::Engine::Vector2;
using Tweeners::Detail::Require;

// Both directions run evenly unless other curves are set.
VerticalGroupDropdown::VerticalGroupDropdown()
    : expandCurve(Tweeners::Detail::LinearCurve()), collapseCurve(Tweeners::Detail::LinearCurve())
{
}

Platform::Engine::Label& VerticalGroupDropdown::HeaderText() const
{
    return Require(headerText, "headerText");
}

Platform::Engine::Transform& VerticalGroupDropdown::ContentContainer() const
{
    return Require(content, "content").GetTransform();
}

// At constant speed, options of 300 and a current height of 100 give 400 / 200 = 2 s with the
// default speed. Collapsing from 400 gives 700 / 200 = 3.5 s, as the current height then already
// includes the options.
float VerticalGroupDropdown::AnimateDuration() const
{
    if (isConstantDuration)
        return animationDuration;
    const float height = GetOptionsHeight() + Require(layoutElement, "layoutElement").PreferredHeight();
    return height / animationSpeed;
}

void VerticalGroupDropdown::Initialize()
{
    // Read while the header is collapsed: this is the height that collapsing and release restore.
    _startPreferredHeight = Require(layoutElement, "layoutElement").PreferredHeight();
    StopListening();
    // The handle is disposed by OnDestroying, OnRelease and the component's end: `this` is alive
    // whenever the tap arrives.
    _expandClick = Require(expandButton, "expandButton")
                       .OnClick()
                       .AddListener(
                           [this]
                           {
                               // Flipped before the call, so an override of `ExpandedClicked`
                               // already sees the new value in `Expanded`.
                               _expanded = !_expanded;
                               ExpandedClicked(_expanded);
                           });
}

void VerticalGroupDropdown::ExpandedClicked(bool isExpand)
{
    ChangeState(isExpand).Forget();
}

Platform::Task<> VerticalGroupDropdown::Expand()
{
    _expanded = true;
    return ChangeState(true);
}

Platform::Task<> VerticalGroupDropdown::Collapse()
{
    _expanded = false;
    return ChangeState(false);
}

Platform::Task<> VerticalGroupDropdown::ChangeToActual()
{
    return ChangeState(_expanded);
}

Platform::Task<> VerticalGroupDropdown::ChangeState(bool expanded)
{
    Platform::Engine::Button& button = Require(expandButton, "expandButton");
    LayoutElement& element = Require(layoutElement, "layoutElement");
    Platform::Engine::Transform& turned = Require(arrow, "arrow").GetTransform();
    // The target is worked out before any tween runs, from the height the element has now: a
    // header of 100 with options of 300 expands to 400, and collapsing ignores the current height
    // and returns to 100.
    const float height = expanded ? GetOptionsHeight() + element.PreferredHeight() : _startPreferredHeight;
    const float duration = AnimateDuration();
    const Platform::Engine::AnimationCurve& curve = expanded ? expandCurve : collapseCurve;
    auto size = Tweeners::Detail::TweenOf<Vector2>(
                    element,
                    [](LayoutElement& e) {
                        return Vector2{e.PreferredWidth(), e.PreferredHeight()};
                    },
                    [](LayoutElement& e, Vector2 value)
                    {
                        e.SetPreferredWidth(value.x);
                        e.SetPreferredHeight(value.y);
                    },
                    Vector2{0.0f, height}, duration)
                    .SetEase(curve);
    auto turn = Platform::Engine::TransformTweens::LocalRotate(
                    turned, expanded ? _expandRotation : _collapsedRotation, duration)
                    .SetEase(curve);
    _animation = Platform::Engine::Tweens::NewSequence();
    _animation.Join(size).Join(turn).SetTarget(this);
    // Blocks taps until `AwaitChange` sees the end of the sequence, so a second tap cannot start a
    // rival animation on the same element.
    button.SetInteractable(false);
    return AwaitChange(_animation, expandButton);
}

// Static, with its own copies of the sequence handle and the button reference, so that resuming
// after the dropdown is gone touches no member; the button is looked up again after the wait
// because it may be gone too.
Platform::Task<> VerticalGroupDropdown::AwaitChange(Platform::Engine::Sequence animation,
                                                    Platform::Engine::Ref<Platform::Engine::Button> button)
{
    co_await animation.AwaitEnd();
    if (auto* alive = button.Get())
        alive->SetInteractable(true);
}

void VerticalGroupDropdown::StopListening()
{
    _expandClick.Dispose();
    _expandClick = {};
}

void VerticalGroupDropdown::OnDestroying()
{
    StopListening();
}

void VerticalGroupDropdown::OnRelease()
{
    StopListening();
    // Killed before the height and rotation are reset, or the running tweens would write over
    // them. It is not completed, as the end values are set by hand below.
    _animation.Kill(false);
    _expanded = false;
    Require(layoutElement, "layoutElement").SetPreferredHeight(_startPreferredHeight);
    Require(arrow, "arrow").GetTransform().SetLocalEulerAngles(_collapsedRotation);
}

void VerticalGroupDropdown::OnDestroy()
{
    StopListening();
    _animation.Kill(false);
}

} // namespace Drapo::PresentationLayer::Views::Common::Dropdown
