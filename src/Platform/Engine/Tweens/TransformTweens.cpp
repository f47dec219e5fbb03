/*
 * Builds Vector3 tweens from pairs of Transform getter and setter members. The public functions
 * only choose the pair; the two helper templates wrap it in lambdas that look the transform up
 * through a Ref on every read and write. When the lookup finds nothing, Alive throws
 * ObjectDisposedException, which TweenCore catches and turns into a kill without a log line.
 */
#include "Platform/Engine/Tweens/TransformTweens.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Platform::Engine
{

namespace
{

// The transform behind the handle; a destroyed one ends the tween that asks (quietly).
Transform& Alive(const Ref<Transform>& transform)
{
    Transform* alive = transform.Get();
    if (alive == nullptr)
        throw ObjectDisposedException("The transform of a tween was destroyed.");
    return *alive;
}

template <typename Get, typename Set>
Tweener<Vector3> VectorTween(Transform& transform, Get get, Set set, const Vector3& end, float duration)
{
    // The lambdas run on later frames, long after this call has returned, so they capture the
    // handle by value and never the transform reference.
    Ref<Transform> ref(transform);
    return Tweens::To<Vector3>([ref, get] { return (Alive(ref).*get)(); },
                               [ref, set](Vector3 value) { (Alive(ref).*set)(value); }, end, duration)
        .SetTarget(&transform);
}

template <typename Get, typename Set>
Tweener<Vector3> RotationTween(Transform& transform, Get get, Set set, const Vector3& end, float duration,
                               RotateMode mode)
{
    Ref<Transform> ref(transform);
    // The getter's result is converted to a Quaternion explicitly, and the setter receives one,
    // while the end value stays a Vector3 of Euler angles. The target is just an address to
    // compare against, so it keeps nothing alive.
    return Tweens::ToRotation([ref, get] { return Quaternion((Alive(ref).*get)()); },
                              [ref, set](Quaternion value) { (Alive(ref).*set)(value); }, end, duration, mode)
        .SetTarget(&transform);
}

} // namespace

Tweener<Vector3> TransformTweens::Move(Transform& transform, const Vector3& end, float duration)
{
    return VectorTween(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tweener<Vector3> TransformTweens::LocalMove(Transform& transform, const Vector3& end, float duration)
{
    return VectorTween(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tweener<Vector3> TransformTweens::Scale(Transform& transform, const Vector3& end, float duration)
{
    return VectorTween(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tweener<Vector3> TransformTweens::Rotate(Transform& transform, const Vector3& end, float duration,
                                         RotateMode mode)
{
    return RotationTween(transform, &Transform::Rotation, &Transform::SetRotation, end, duration, mode);
}

Tweener<Vector3> TransformTweens::LocalRotate(Transform& transform, const Vector3& end, float duration,
                                              RotateMode mode)
{
    return RotationTween(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, end, duration,
                         mode);
}

} // namespace Platform::Engine
