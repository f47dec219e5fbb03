/*
 * Animates both components of a rectangle's size delta. `RunInternal` and `InverseInternal` differ
 * only in the end they hand to `SizeTo`, which starts from the size the rectangle has at that
 * moment. `Init` must run before a reset or an inverse run, as both use the size it stores.
 */
#include "Views/Common/Tweeners/RectTweener.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

RectTweener::RectTweener() : easingCurve(Detail::LinearCurve()) {}

void RectTweener::Init()
{
    // With a custom size the target is not read here, so a missing target shows up only at the
    // first reset or run.
    _initSize = customInitSize ? initSize : Detail::Require(target, "target").SizeDelta();
}

void RectTweener::ResetTween()
{
    Detail::Require(target, "target").SetSizeDelta(_initSize);
}

Platform::Task<> RectTweener::RunInternal()
{
    return SizeTo(destinationSize);
}

Platform::Task<> RectTweener::InverseInternal()
{
    return SizeTo(_initSize);
}

Platform::Task<> RectTweener::SizeTo(Vector2 end)
{
    RectTransform& rect = Detail::Require(target, "target");
    auto tween = Started(Detail::TweenOf<Vector2>(
                             rect, [](RectTransform& r) { return r.SizeDelta(); },
                             [](RectTransform& r, Vector2 value) { r.SetSizeDelta(value); }, end, tweenTime)
                             .SetEase(easingCurve));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
