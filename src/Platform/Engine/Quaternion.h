#pragma once

#include "Platform/Engine/Vector3.h"

namespace Platform::Engine
{

// A rotation as a unit quaternion. Euler angles are in degrees and apply about z first, then x,
// then y (the engine's order), so `Euler(0, 0, 30)` turns a sprite 30 degrees in the screen's
// plane. `a * b` is the rotation b followed by a; `q * v` rotates a vector.
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);

    // The Euler angles of this rotation, each in [0, 360).
    Vector3 EulerAngles() const;

    constexpr bool operator==(const Quaternion&) const = default;
    Quaternion operator*(const Quaternion& other) const;
    Vector3 operator*(const Vector3& point) const;

    // The inverse of a unit quaternion (its conjugate).
    static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations (0 when they are the same).
    static float Angle(const Quaternion& a, const Quaternion& b);
    Quaternion Normalized() const;
    // Spherical interpolation along the shorter way; `t` is clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
};

} // namespace Platform::Engine
