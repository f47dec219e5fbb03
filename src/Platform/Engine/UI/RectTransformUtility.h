#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

#include <optional>

namespace Platform::Engine
{

// Conversions between screen positions and rect transforms. The canvases are overlays: a root
// canvas places its world space on the screen's pixels (origin at the bottom-left corner, y up,
// the screen in the plane z = 0, looking along +z), so a screen point is a ray along z through
// (x, y) and a world point's screen position is its x and y.
class RectTransformUtility
{
public:
    static Vector2 WorldToScreenPoint(const Vector3& world) { return {world.x, world.y}; }

    // Where the ray of a screen point meets the rectangle's plane, in world space or in the
    // rectangle's local space; none when the plane is edge-on to the screen.
    static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screen);
    static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                     Vector2 screen);

    // Whether the screen point falls inside the rectangle (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen);
};

} // namespace Platform::Engine
