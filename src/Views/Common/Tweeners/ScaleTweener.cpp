/*
 * Scales a transform to a destination and back, and allows the duration to be replaced for a
 * while. `Init` stores both the start scale and the configured time, so it has to come before
 * `OverrideTime`, whose value lasts until `ResetTween`.
 */
#include "Views/Common/Tweeners/ScaleTweener.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

ScaleTweener::ScaleTweener() : easingCurve(Detail::LinearCurve()) {}

void ScaleTweener::Init()
{
    _initScale = customInitScale ? initScale : Detail::Require(target, "target").LocalScale();
    _initTime = tweenTime;
}

BaseTweener& ScaleTweener::OverrideTime(float time)
{
    _timeOverride = true;
    tweenTime = time;
    return *this;
}

void ScaleTweener::ResetTween()
{
    Detail::Require(target, "target").SetLocalScale(_initScale);
    // With a `tweenTime` of 0.3 at `Init`, `OverrideTime(1)` makes runs last 1 until this line
    // puts 0.3 back.
    if (_timeOverride)
        tweenTime = _initTime;
}

Platform::Task<> ScaleTweener::RunInternal()
{
    return ScaleTo(destinationScale);
}

Platform::Task<> ScaleTweener::InverseInternal()
{
    return ScaleTo(_initScale);
}

Platform::Task<> ScaleTweener::ScaleTo(Platform::Engine::Vector3 end)
{
    auto tween =
        Started(Platform::Engine::TransformTweens::Scale(Detail::Require(target, "target"), end, tweenTime)
                    .SetEase(easingCurve));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
