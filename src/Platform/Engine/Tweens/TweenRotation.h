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

namespace Platform::Engine
{

template <typename R> struct TweenRotation;

} // namespace Platform::Engine
