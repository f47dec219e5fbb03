/*
 * Tweens a layout element's preferred height to the destination, or back to the height Init read.
 * Both directions share HeightTo and differ only in the end they pass; ResetTween jumps back
 * without a tween. Init has to run first, since the remembered height is 0 until then.
 */
#include "Views/Common/Tweeners/LayoutElementHeightTweener.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::LayoutElement;

LayoutElementHeightTweener::LayoutElementHeightTweener() : easingCurve(Detail::LinearCurve()) {}

void LayoutElementHeightTweener::Init()
{
    _initSize = Detail::Require(target, "target").PreferredHeight();
}

void LayoutElementHeightTweener::ResetTween()
{
    Detail::Require(target, "target").SetPreferredHeight(_initSize);
}

Platform::Task<> LayoutElementHeightTweener::RunInternal()
{
    return HeightTo(destinationHeight);
}

Platform::Task<> LayoutElementHeightTweener::InverseInternal()
{
    return HeightTo(_initSize);
}

Platform::Task<> LayoutElementHeightTweener::HeightTo(float end)
{
    LayoutElement& element = Detail::Require(target, "target");
    // Starts from the height found now, so a run begun half-way still takes the full tweenTime.
    auto tween =
        Started(Detail::TweenOf<float>(
                    element, [](LayoutElement& e) { return e.PreferredHeight(); },
                    [](LayoutElement& e, float value) { e.SetPreferredHeight(value); }, end, tweenTime)
                    .SetEase(easingCurve));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
