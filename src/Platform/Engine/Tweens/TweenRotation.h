#pragma once

// What a rotation tween (`Tweens::ToRotation`) needs of a rotation type R. `TweenRotation<R>`
// names the Euler-angle type (degrees, with float members x, y, z and aggregate construction) and
// converts and composes:
//   using Euler = ...;
//   static Euler ToEuler(const R& rotation);
//   static R FromEuler(const Euler& angles);
//   static R Compose(const R& first, const R& then);  // `then` applied in the axes of `first`
// The fast mode blends Euler angles (each axis the short way round); the local-axis mode composes
// the start rotation with the rotation of the angles turned so far, so it turns about the
// object's own axes whatever its current orientation.

#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

namespace Platform::Engine
{

template <typename R> struct TweenRotation;

// The engine's rotations: Euler angles apply about z, then x, then y; composing turns `then`
// about the axes of `first` (`first * then`).
template <> struct TweenRotation<Quaternion>
{
    using Euler = Vector3;
    static Vector3 ToEuler(const Quaternion& rotation) { return rotation.EulerAngles(); }
    static Quaternion FromEuler(const Vector3& angles) { return Quaternion::Euler(angles); }
    static Quaternion Compose(const Quaternion& first, const Quaternion& then) { return first * then; }
};

} // namespace Platform::Engine
