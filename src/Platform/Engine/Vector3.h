/*
 * Value arithmetic on three floats, most of it usable in constant expressions. Operators return
 * new vectors and the compound forms assign the result of the plain ones, so each formula stands
 * in one place.
 */
#pragma once

#include <cmath>

namespace Platform::Engine
{

// A point or direction in the engine's space: x to the right, y up, z forward (away from the
// camera). Transforms place objects with it.
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }

    // Exact comparison without tolerance: results that differ by rounding are unequal, and a NaN
    // component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector3 operator+(const Vector3& other) const
    {
        return {x + other.x, y + other.y, z + other.z};
    }
    constexpr Vector3 operator-(const Vector3& other) const
    {
        return {x - other.x, y - other.y, z - other.z};
    }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(const Vector3& other) { return *this = *this + other; }
    constexpr Vector3& operator-=(const Vector3& other) { return *this = *this - other; }

    // Not constexpr, because it needs std::sqrt. (3, 4, 0) gives sqrt(9 + 16) = 5.
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the root where lengths are only compared; compare it with a squared limit, such as 25
    // for a length of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }

    // Component by component.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr float Dot(const Vector3& a, const Vector3& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        // The order of the arguments sets the sign: Cross(Right(), Up()) is (0, 0, 1), Forward(),
        // and swapping them gives its negative.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // `t` is clamped to [0, 1].
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
    {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return LerpUnclamped(a, b, t);
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t)
    {
        // A `t` outside [0, 1] extrapolates: from 2 to 10, 0.25 gives 4 and 1.5 gives 14.
        return a + (b - a) * t;
    }
};

constexpr Vector3 operator*(float factor, const Vector3& v)
{
    return v * factor;
}

} // namespace Platform::Engine
