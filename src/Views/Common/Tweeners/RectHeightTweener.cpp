/*
 * Animates the height of a rectangle by tweening its whole size delta with the width held equal at
 * both ends. Both directions go through `HeightTo`, and the inverse run and the reset return to
 * the height stored by `Init`.
 */
#include "Views/Common/Tweeners/RectHeightTweener.h"

#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;

RectHeightTweener::RectHeightTweener() : easingCurve(Detail::LinearCurve()) {}

void RectHeightTweener::Init()
{
    _initSize = Detail::Require(target, "target").SizeDelta().y;
}

void RectHeightTweener::ResetTween()
{
    RectTransform& rect = Detail::Require(target, "target");
    // Only the height is restored; a width changed since `Init` is kept.
    rect.SetSizeDelta({rect.SizeDelta().x, _initSize});
}

Platform::Task<> RectHeightTweener::RunInternal()
{
    return HeightTo(destinationHeight);
}

Platform::Task<> RectHeightTweener::InverseInternal()
{
    return HeightTo(_initSize);
}

Platform::Task<> RectHeightTweener::HeightTo(float end)
{
    RectTransform& rect = Detail::Require(target, "target");
    // With a size delta of (200, 50) and an end of 120, the tween goes to (200, 120). The width is
    // taken at the start and written along with each new height.
    const Vector2 size{rect.SizeDelta().x, end};
    auto tween = Started(Detail::TweenOf<Vector2>(
                             rect, [](RectTransform& r) { return r.SizeDelta(); },
                             [](RectTransform& r, Vector2 value) { r.SetSizeDelta(value); }, size, tweenTime)
                             .SetEase(easingCurve));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
