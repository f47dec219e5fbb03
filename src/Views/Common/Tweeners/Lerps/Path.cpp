/*
 * Evaluates a path through a list of points for a progress from 0 to 1. GetPosition scales the
 * progress by the number of segments, picks one and runs a Bezier curve over it, with control
 * points from GetLeftTanPoint and GetRightTanPoint; GetRotation blends the rotations at the
 * segment's two ends. Points are asked for their placement at each call, so a path over live
 * transforms follows them, and a TransformPathPoint throws once its transform is gone.
 */
#include "Views/Common/Tweeners/Lerps/Path.h"

#include "Platform/Core/Exceptions.h"
#include "Views/Common/Tweeners/Detail/TweenTargets.h"
#include "Views/Common/Tweeners/Lerps/TransformPathPoint.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
{

using Platform::Engine::Quaternion;
using Platform::Engine::Vector3;

namespace
{

float Clamp01(float t)
{
    return std::clamp(t, 0.0f, 1.0f);
}

// The conversion of a float to an integer that the curve rules count on: toward zero, and the
// smallest integer for a value that does not fit (infinities, NaN).
long long Truncate(float value)
{
    // Tested before the cast, because converting a float that does not fit the integer type is
    // undefined in C++.
    if (!std::isfinite(value) || value >= 9.2e18f || value <= -9.2e18f)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

} // namespace

Vector3 TransformPathPoint::Position() const
{
    return Detail::Require(_cachedTransform, "transform").Position();
}

Vector3 TransformPathPoint::Rotation() const
{
    return Detail::Require(_cachedTransform, "transform").Rotation().EulerAngles();
}

Vector3 Path::QuadBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t)
{
    t = Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

Vector3 Path::CubeBezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t)
{
    t = Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * t * t * u) + p3 * (t * t * t);
}

Vector3 Path::PointAt(std::size_t index) const
{
    const auto& point = _points[index];
    if (!point)
        throw Platform::NullReferenceException("A point of the path is not set.");
    return point->Position();
}

std::optional<Vector3> Path::GetLeftTanPoint(std::size_t index) const
{
    // The first and last points lack a neighbour on one side and have no tangent. GetPosition
    // dereferences the result unchecked, so it may ask for inner points only.
    if (index == 0 || index + 1 >= _points.size())
        return std::nullopt;
    // With neighbours at x 0 and 4, the point at 2 and a smoothness of 0.5, the offset is 4 * 0.5
    // * 0.5 = 1: the left control point lies at 1 and the right one at 3. Being opposite each
    // other, they keep the curve's direction through the point.
    return PointAt(index) - (PointAt(index + 1) - PointAt(index - 1)) * smoothness * 0.5f;
}

std::optional<Vector3> Path::GetRightTanPoint(std::size_t index) const
{
    if (index == 0 || index + 1 >= _points.size())
        return std::nullopt;
    return PointAt(index) + (PointAt(index + 1) - PointAt(index - 1)) * smoothness * 0.5f;
}

Vector3 Path::GetPosition(float t) const
{
    const std::size_t n = _points.size();
    if (n == 0)
        return Vector3::Zero();
    if (n == 1)
        return PointAt(0);
    // Four points make three segments, so a progress of 0.5 gives 1.5: the middle of segment 1.
    const float e = static_cast<float>(n - 1) * t;
    if (n == 2)
        return PointAt(0) + (PointAt(1) - PointAt(0)) * Clamp01(e);
    const long long k = Truncate(e);
    const long long last = static_cast<long long>(n) - 2;
    const long long i = std::min(k, last);
    // The first segment has a tangent only at its far end, hence the quadratic curve. A progress
    // below 0 lands here too and is clamped to the first point. At least three points are left by
    // now, so point 1 is an inner one.
    if (k < 0 || i == 0)
        return QuadBezier(PointAt(0), *GetLeftTanPoint(1), PointAt(1), e);
    const auto segment = static_cast<std::size_t>(i);
    if (k < last)
        return CubeBezier(PointAt(segment), *GetRightTanPoint(segment), *GetLeftTanPoint(segment + 1),
                          PointAt(segment + 1), e - static_cast<float>(i));
    // Also takes progress of 1 and above: with four points, 1 gives an e of 3 and a last of 2, so
    // the local value is 1, exactly the last point.
    return QuadBezier(PointAt(n - 2), *GetRightTanPoint(n - 2), PointAt(n - 1), e - static_cast<float>(last));
}

Quaternion Path::GetRotation(float t) const
{
    const std::size_t n = _points.size();
    if (n == 0)
        return Quaternion::Identity();
    auto rotationAt = [this](std::size_t index)
    {
        const auto& point = _points[index];
        if (!point)
            throw Platform::NullReferenceException("A point of the path is not set.");
        return Quaternion::Euler(point->Rotation());
    };
    if (n == 1)
        return rotationAt(0);
    const float e = static_cast<float>(n - 1) * t;
    long long i = Truncate(e);
    // Keeps segment + 1 a valid index: with four points a progress of 1 gives 3, cut to 2, and the
    // blend below then runs at 1, the last point's rotation.
    i = i < 0 ? 0 : std::min(i, static_cast<long long>(n) - 2);
    const auto segment = static_cast<std::size_t>(i);
    return Detail::NormalizedBlend(rotationAt(segment), rotationAt(segment + 1), e - static_cast<float>(i));
}

} // namespace Drapo::PresentationLayer::Views::Common::Tweeners::Lerps
