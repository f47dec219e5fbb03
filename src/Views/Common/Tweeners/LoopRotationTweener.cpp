/*
 * Turns a transform in an endless loop and can turn it back once. `Init` reads the world rotation
 * as Euler angles, and the reset, the stop and the inverse run all go back to that value, so it
 * has to be called before them. Both runs store their tween in the same member, so `Stop` acts on
 * the one started last.
 */
#include "Views/Common/Tweeners/LoopRotationTweener.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::Quaternion;
using Platform::Engine::TransformTweens;

LoopRotationTweener::LoopRotationTweener() : easingRotateCurve(Detail::LinearCurve()) {}

void LoopRotationTweener::Init()
{
    _initRotation = Detail::Require(targetTransform, "targetTransform").Rotation().EulerAngles();
}

void LoopRotationTweener::ResetTween()
{
    Detail::Require(targetTransform, "targetTransform").SetRotation(Quaternion::Euler(_initRotation));
}

void LoopRotationTweener::Stop()
{
    ResetTween();
    _rotationTween.Kill(false);
}

Platform::Task<> LoopRotationTweener::RunInternal()
{
    _rotationTween = Started(TransformTweens::Rotate(Detail::Require(targetTransform, "targetTransform"),
                                                     destinationRoatation, tweenTime)
                                 .SetEase(easingRotateCurve)
                                 .SetLoops(-1, Platform::Engine::LoopType::Restart));
    return Detail::AwaitTween(_rotationTween, targetTransform);
}

Platform::Task<> LoopRotationTweener::InverseInternal()
{
    // Without `SetLoops` this turn ends by itself after `tweenTime`, and the returned task ends
    // with it.
    _rotationTween = Started(
        TransformTweens::Rotate(Detail::Require(targetTransform, "targetTransform"), _initRotation, tweenTime)
            .SetEase(easingRotateCurve));
    return Detail::AwaitTween(_rotationTween, targetTransform);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
