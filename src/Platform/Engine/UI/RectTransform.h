#pragma once

#include "Platform/Engine/Rect.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Engine/Vector3.h"

#include <array>
#include <optional>

namespace Platform::Engine
{

// The transform of a UI object: a rectangle placed relative to its parent's rectangle. The
// anchors (normalised points of the parent's rectangle, min and max) fix where the rectangle
// hangs; the size delta is what the rectangle adds to the span between the anchors; the pivot
// (normalised in the rectangle) is the point that the anchored position places, relative to the
// anchor reference point (the anchors interpolated by the pivot). A new one is 100×100 at the
// centre of its parent.
//
// The anchored position is what the rect transform keeps: when the parent's rectangle changes,
// or the object is moved under another parent without keeping its world placement (as templates
// are placed), the local position follows from it; a local or world position set through
// Transform, or a world placement kept across a change of parent, sets it anew. The local
// position's z is the transform's own.
//
// A change of the rectangle's size or place within its own space tells the object's UI
// behaviours (UIBehaviour::OnRectTransformDimensionsChange) and then the children, whose
// rectangles may follow. Main thread only.
class RectTransform final : public Transform
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::RectTransform; }
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };

    enum class Edge
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
    };

    RectTransform() = default;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);

    // The lower-left and upper-right corners relative to the anchors (setting one keeps the other).
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);

    // The rectangle in this transform's local space: its origin is the pivot.
    ::Platform::Engine::Rect Rect() const;
    // The corners in local space and in world space, in the order bottom-left, top-left,
    // top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along an axis, keeping the anchors (the size delta takes what the anchors'
    // span does not give).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Hangs the rectangle from one edge of the parent: both anchors on that edge, `inset` from it,
    // `size` long along its axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle (zero at the origin when the parent is no rect transform).
    ::Platform::Engine::Rect ParentRect() const;

private:
    void OnLocalPositionSet() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

    Vector2 AnchorReference() const;
    // Brings the local position in line with the anchored position and, when the rectangle has
    // changed since it was last seen, tells the UI behaviours and refreshes the children.
    void Refresh();
    void RefreshChildren();
    void NotifyDimensionsChanged();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    std::optional<::Platform::Engine::Rect> _seenRect;
    bool _applyingPosition = false;
};

} // namespace Platform::Engine
