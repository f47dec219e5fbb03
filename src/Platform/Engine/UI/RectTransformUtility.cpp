/*
 * Casts a screen point along z onto a rectangle's plane and, for hit tests, carries the meeting
 * point into the rectangle's local space. Both conversions share the plane arithmetic in
 * Intersect, and the containment test treats a missing meeting point as a miss.
 */
#include "Platform/Engine/UI/RectTransformUtility.h"

#include "Platform/Engine/UI/RectTransform.h"

#include <cmath>

namespace Platform::Engine
{

namespace
{

std::optional<Vector3> Intersect(const Matrix4x4& toWorld, Vector2 screen)
{
    const Vector3 origin = toWorld.MultiplyPoint3x4(Vector3::Zero());
    const Vector3 normal = toWorld.MultiplyVector(Vector3::Forward());
    const Vector3 direction = Vector3::Forward();
    const float facing = Vector3::Dot(normal, direction);
    if (std::fabs(facing) < 1e-6f)
        return std::nullopt;
    const Vector3 start{screen.x, screen.y, 0.0f};
    // Solves the plane equation for the distance along the ray. The ray runs along z, so the
    // result keeps the screen's x and y.
    const float distance = Vector3::Dot(normal, origin - start) / facing;
    return start + direction * distance;
}

} // namespace

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screen)
{
    return Intersect(rect.LocalToWorldMatrix(), screen);
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screen)
{
    const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
    const auto world = Intersect(toWorld, screen);
    if (!world)
        return std::nullopt;
    const Vector3 local = toWorld.AffineInverse().MultiplyPoint3x4(*world);
    return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen)
{
    const auto local = ScreenPointToLocalPointInRectangle(rect, screen);
    if (!local)
        return false;
    // Its origin is the pivot, as for the local point: a 100×100 rectangle with pivot 0.5 accepts
    // -50 to 50 on both axes.
    const Rect area = rect.Rect();
    return local->x >= area.x && local->x <= area.XMax() && local->y >= area.y && local->y <= area.YMax();
}

} // namespace Platform::Engine
