/*
 * Plays a move and a turn as two parallel tweens between a remembered start and a destination.
 * Init records the start, and the forward and inverse plays both go through MoveAndTurn, which
 * differs for them in end point and delay.
 */
#include "Views/Common/Tweeners/TransformTweener.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"

namespace Drapo::PresentationLayer::Views::Common::Tweeners
{

using Platform::Engine::Transform;
using Platform::Engine::TransformTweens;

TransformTweener::TransformTweener()
    : easingMoveCurve(Detail::LinearCurve()), easingRotateCurve(Detail::LinearCurve())
{
}

void TransformTweener::Init()
{
    const Transform* from = initTransform.Get();
    _initTransformData =
        TransformData(from != nullptr ? *from : Detail::Require(targetTransform, "targetTransform"));
}

// Init has to come first: until then the remembered placement is still the default-constructed
// one.
void TransformTweener::ResetTween()
{
    _initTransformData.ApplyToTransform(Detail::Require(targetTransform, "targetTransform"));
}

Transform& TransformTweener::Destination()
{
    if (!destinationTransform)
        destinationTransform = Platform::Engine::Ref<Transform>(GetTransform());
    return *destinationTransform;
}

Platform::Task<> TransformTweener::RunInternal()
{
    // Taken by value before the snap: a destination that is the target itself, or a child of it,
    // would move along with the reset.
    const TransformData destination(Destination());
    if (initTransform)
        ResetTween();
    return MoveAndTurn(destination, delay);
}

Platform::Task<> TransformTweener::InverseInternal()
{
    const TransformData destination(Destination());
    destination.ApplyToTransform(Detail::Require(targetTransform, "targetTransform"));
    return MoveAndTurn(_initTransformData, 0.0f);
}

// A plain function, not a coroutine: `to` may be a caller's local, which a suspended coroutine
// would outlive.
Platform::Task<> TransformTweener::MoveAndTurn(const TransformData& to, float startDelay)
{
    Transform& target = Detail::Require(targetTransform, "targetTransform");
    // Not awaited: it shares its time and delay with the move, whose task stands for both.
    Started(TransformTweens::Rotate(target, to.rotation, tweenTime)
                .SetEase(easingRotateCurve)
                .SetDelay(startDelay));
    auto move = Started(
        TransformTweens::Move(target, to.position, tweenTime).SetEase(easingMoveCurve).SetDelay(startDelay));
    return Detail::AwaitTween(move, targetTransform);
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners
