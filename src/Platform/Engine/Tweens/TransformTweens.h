#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Tweens/RotateMode.h"
#include "Platform/Engine/Tweens/Tweener.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine
{

// The tweens views move, scale and turn their transforms with. Each takes the transform as its
// target (so `Tweens::Kill(&transform)` ends them) and watches it through a weak handle: a
// transform destroyed under its tween ends the tween quietly. Rotations are Euler angles in
// degrees (see `RotateMode`). Main-thread only.
class TransformTweens
{
public:
    // The world position.
    static Tweener<Vector3> Move(Transform& transform, const Vector3& end, float duration);
    // The position relative to the parent.
    static Tweener<Vector3> LocalMove(Transform& transform, const Vector3& end, float duration);
    // The local scale.
    static Tweener<Vector3> Scale(Transform& transform, const Vector3& end, float duration);
    // The world rotation.
    static Tweener<Vector3> Rotate(Transform& transform, const Vector3& end, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // The rotation relative to the parent.
    static Tweener<Vector3> LocalRotate(Transform& transform, const Vector3& end, float duration,
                                        RotateMode mode = RotateMode::Fast);
};

} // namespace Platform::Engine
