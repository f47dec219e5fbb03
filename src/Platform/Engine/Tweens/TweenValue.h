#pragma once

// What a tween needs of the values it animates. `TweenValue<T>` gives the straight blend of two
// values and their sum:
//   static T Lerp(const T& from, const T& to, float t);   // t is not clamped: eases overshoot, and
//                                                         // incremental loops read t = loop + share
//   static T Add(const T& a, const T& b);                 // the end of a relative tween
// A type becomes animatable by specializing it beside the type or in the code that animates it.

#include "Platform/Engine/Color.h"
#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Engine/Vector4.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Platform::Engine
{

template <typename T> struct TweenValue;

template <> struct TweenValue<float>
{
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }
    static float Add(float a, float b) { return a + b; }
};

template <> struct TweenValue<Vector2>
{
    static Vector2 Lerp(const Vector2& from, const Vector2& to, float t)
    {
        return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    }
    static Vector2 Add(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
};

template <> struct TweenValue<Vector3>
{
    static Vector3 Lerp(const Vector3& from, const Vector3& to, float t)
    {
        return Vector3::LerpUnclamped(from, to, t);
    }
    static Vector3 Add(const Vector3& a, const Vector3& b) { return a + b; }
};

template <> struct TweenValue<Vector4>
{
    static Vector4 Lerp(const Vector4& from, const Vector4& to, float t)
    {
        return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t,
                from.w + (to.w - from.w) * t};
    }
    static Vector4 Add(const Vector4& a, const Vector4& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
};

// Channels blend freely (an overshooting ease may leave 0..1; the 8-bit form clamps), and sums
// are not clamped either.
template <> struct TweenValue<Color>
{
    static Color Lerp(const Color& from, const Color& to, float t)
    {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

// Channels are blended as numbers and rounded back into 0..255 (an overshooting ease clamps).
template <> struct TweenValue<Color32>
{
    static std::uint8_t Channel(float value)
    {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
    static std::uint8_t LerpChannel(std::uint8_t from, std::uint8_t to, float t)
    {
        return Channel(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
    }
    static Color32 Lerp(const Color32& from, const Color32& to, float t)
    {
        return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t),
                LerpChannel(from.a, to.a, t)};
    }
    static Color32 Add(const Color32& a, const Color32& b)
    {
        auto sum = [](std::uint8_t x, std::uint8_t y) { return Channel(static_cast<float>(x) + y); };
        return {sum(a.r, b.r), sum(a.g, b.g), sum(a.b, b.b), sum(a.a, b.a)};
    }
};

} // namespace Platform::Engine
