/*
 * Turns a transform about its local z axis, with both directions going through `TurnTo`. `Init`
 * stores one angle in degrees, either configured or measured, and the reset and the inverse run
 * return to it.
 */
#include "Views/Common/Tweeners/RotationTweener.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

RotationTweener::RotationTweener() : easingCurve(Detail::LinearCurve()) {}

void RotationTweener::Init()
{
    _initRotation =
        customInitRotation ? initRotation : Detail::Require(target, "target").LocalEulerAngles().z;
}

void RotationTweener::ResetTween()
{
    // The target is taken to turn about z alone: x and y are set to zero here, and `TurnTo` aims
    // at zero for them too.
    Detail::Require(target, "target").SetLocalEulerAngles({0.0f, 0.0f, _initRotation});
}

Platform::Task<> RotationTweener::RunInternal()
{
    return TurnTo(destinationRotation);
}

Platform::Task<> RotationTweener::InverseInternal()
{
    return TurnTo(_initRotation);
}

Platform::Task<> RotationTweener::TurnTo(float degrees)
{
    auto tween = Started(Platform::Engine::TransformTweens::LocalRotate(Detail::Require(target, "target"),
                                                                        {0.0f, 0.0f, degrees}, tweenTime)
                             .SetEase(easingCurve)
                             .SetDelay(delay));
    return Detail::AwaitTween(tween, target);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
