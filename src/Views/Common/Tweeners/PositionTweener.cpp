/*
 * Moves a transform to a destination and back, with both directions going through `MoveTo`. The
 * callers pass a world position, and only `MoveTo` decides whether it is played in world or in
 * parent space. `Init` stores the position that `ResetTween` restores and the inverse run falls
 * back to, so it comes first.
 */
#include "Views/Common/Tweeners/PositionTweener.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::Transform;
using Platform::Engine::TransformTweens;
using Platform::Engine::Vector3;

PositionTweener::PositionTweener() : easingMoveCurve(Detail::LinearCurve()) {}

void PositionTweener::Init()
{
    const Transform* from = initTransform.Get();
    _initPosition =
        (from != nullptr ? *from : Detail::Require(targetTransform, "targetTransform")).Position();
}

void PositionTweener::ResetTween()
{
    Detail::Require(targetTransform, "targetTransform").SetPosition(_initPosition);
}

Platform::Task<> PositionTweener::RunInternal()
{
    // The destination is read once, when the run starts, so moving it later does not change where
    // this run ends.
    return MoveTo(Detail::Require(destinationTransform, "destinationTransform").Position(), delay);
}

Platform::Task<> PositionTweener::InverseInternal()
{
    Transform& target = Detail::Require(targetTransform, "targetTransform");
    target.SetPosition(Detail::Require(destinationTransform, "destinationTransform").Position());
    const Transform* back = initTransform.Get();
    return MoveTo(back != nullptr ? back->Position() : _initPosition, 0.0f);
}

Platform::Task<> PositionTweener::MoveTo(const Vector3& worldPosition, float startDelay)
{
    Transform& target = Detail::Require(targetTransform, "targetTransform");
    Platform::Engine::Tweener<Vector3> tween;
    if (local)
    {
        const Transform* parent = target.Parent();
        // A transform without a parent has equal local and world positions, so no conversion is
        // needed. With an unrotated, unscaled parent at (10, 0, 0), the world point (12, 0, 0)
        // becomes the local end (2, 0, 0). The conversion happens once, so the end then follows a
        // parent that moves during the tween.
        const Vector3 end = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        tween = TransformTweens::LocalMove(target, end, tweenTime);
    }
    else
    {
        tween = TransformTweens::Move(target, worldPosition, tweenTime);
    }
    Started(tween.SetEase(easingMoveCurve).SetDelay(startDelay));
    return Detail::AwaitTween(tween, targetTransform);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
