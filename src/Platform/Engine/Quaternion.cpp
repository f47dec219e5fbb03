/*
 * Builds rotations from angles, combines and blends them, and reads the angles back. Angles enter
 * and leave in degrees, while the trigonometry runs in radians. Rotating a vector and reading
 * Euler angles take a unit quaternion for granted and do not rescale it; the interpolation ends in
 * Normalized.
 */
#include "Platform/Engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform::Engine
{

namespace
{

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float RadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

float NormalizeDegrees(float degrees)
{
    float value = std::fmod(degrees, 360.0f);
    if (value < 0.0f)
        value += 360.0f;
    // fmod of a tiny negative value plus 360 rounds to 360 itself.
    return value >= 360.0f ? 0.0f : value;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    const float hx = xDegrees * DegreesToRadians * 0.5f;
    const float hy = yDegrees * DegreesToRadians * 0.5f;
    const float hz = zDegrees * DegreesToRadians * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first, so reordering these breaks EulerAngles, which inverts
    // exactly this product.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    const float length = axis.Magnitude();
    if (length == 0.0f)
        return Identity();
    const float half = degrees * DegreesToRadians * 0.5f;
    const Vector3 unit = axis / length;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Vector3 Quaternion::EulerAngles() const
{
    // The rotation matrix of y * x * z, read back: m12 = -sin(x), m02 / m22 give y, m10 / m11
    // give z. At x = ±90 degrees y and z turn about the same axis; z is taken as 0 there.
    const float m12 = 2.0f * (y * z - w * x);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float angleX = std::asin(sinX);
    float angleY = 0.0f;
    float angleZ = 0.0f;
    // Past about 89.2 degrees of x, the terms below shrink towards zero and atan2 would read
    // noise. asin stays within ±90, so Euler(120, 0, 0) comes back as about (60, 180, 180), the
    // same rotation.
    if (std::abs(sinX) < 0.9999f)
    {
        const float m02 = 2.0f * (x * z + w * y);
        const float m22 = 1.0f - 2.0f * (x * x + y * y);
        const float m10 = 2.0f * (x * y + w * z);
        const float m11 = 1.0f - 2.0f * (x * x + z * z);
        angleY = std::atan2(m02, m22);
        angleZ = std::atan2(m10, m11);
    }
    else
    {
        const float m00 = 1.0f - 2.0f * (y * y + z * z);
        const float m20 = 2.0f * (x * z - w * y);
        // With z fixed at 0, y takes up both turns: Euler(90, 30, 10) reads back as about (90, 20,
        // 0).
        angleY = std::atan2(-m20, m00);
    }
    return {NormalizeDegrees(angleX * RadiansToDegrees), NormalizeDegrees(angleY * RadiansToDegrees),
            NormalizeDegrees(angleZ * RadiansToDegrees)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const
{
    // Not rescaled, so rounding error builds up over a long chain of products.
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& point) const
{
    const Vector3 axis{x, y, z};
    // Equals q * v * inverse(q) for a unit quaternion, at the cost of two cross products.
    const Vector3 t = Vector3::Cross(axis, point) * 2.0f;
    return point + t * w + Vector3::Cross(axis, t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    // q and -q are the same rotation, hence the absolute value; the cap keeps acos in its domain.
    const float dot = std::min(std::abs(Dot(a, b)), 1.0f);
    // Rotations less than about 0.16 degrees apart count as equal, which hides rounding noise.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * RadiansToDegrees;
}

Quaternion Quaternion::Normalized() const
{
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length == 0.0f)
        return Identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    float dot = Dot(a, b);
    Quaternion end = b;
    // Negating one end keeps its rotation but makes the blend take the shorter arc.
    if (dot < 0.0f)
    {
        dot = -dot;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float fromWeight = 1.0f - t;
    float toWeight = t;
    // Nearly equal ends would divide by a sine close to zero, so they keep the linear weights. For
    // ends 90 degrees apart and t = 0.5, angle is 45 degrees and both weights are about 0.541.
    if (dot < 0.9995f)
    {
        const float angle = std::acos(dot);
        const float sinAngle = std::sin(angle);
        fromWeight = std::sin((1.0f - t) * angle) / sinAngle;
        toWeight = std::sin(t * angle) / sinAngle;
    }
    return Quaternion{a.x * fromWeight + end.x * toWeight, a.y * fromWeight + end.y * toWeight,
                      a.z * fromWeight + end.z * toWeight, a.w * fromWeight + end.w * toWeight}
        .Normalized();
}

} // namespace Platform::Engine
