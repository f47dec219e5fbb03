/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle,
 * and carries changes down the hierarchy. Setters store their values and end in Refresh, which
 * moves the transform, compares the rectangle with the last one seen and, when it differs, tells
 * the object's UI behaviours before it refreshes the child rect transforms. Rect is worked out
 * anew on each call from the parent's Rect, so it is right even before Refresh reaches a child,
 * while the child's local position is not.
 */
#include "Platform/Engine/UI/RectTransform.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/UIBehaviour.h"

#include <vector>

namespace Platform::Engine
{

void RectTransform::SetAnchorMin(Vector2 value)
{
    // An equal value stops here, so setting the same value every frame marks no change and runs no
    // hook.
    if (_anchorMin == value)
        return;
    _anchorMin = value;
    Refresh();
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    if (_anchorMax == value)
        return;
    _anchorMax = value;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value)
{
    if (_pivot == value)
        return;
    _pivot = value;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    if (_anchoredPosition == value)
        return;
    _anchoredPosition = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    if (_sizeDelta == value)
        return;
    _sizeDelta = value;
    Refresh();
}

Vector2 RectTransform::OffsetMin() const
{
    return _anchoredPosition - Vector2::Scale(_sizeDelta, _pivot);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // The size gives up what the corner moves, and the pivot moves by its share of it, which holds
    // the other corner still. With size 100, pivot 0.5 and position 0 the corner is at -50;
    // setting -30 gives offset 20, size 80 and position 10, and OffsetMax is still 10 + 40 = 50.
    const Vector2 offset = value - OffsetMin();
    _sizeDelta -= offset;
    _anchoredPosition += Vector2::Scale(offset, Vector2::One() - _pivot);
    Refresh();
}

Vector2 RectTransform::OffsetMax() const
{
    return _anchoredPosition + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    const Vector2 offset = value - OffsetMax();
    _sizeDelta += offset;
    _anchoredPosition += Vector2::Scale(offset, _pivot);
    Refresh();
}

::Platform::Engine::Rect RectTransform::ParentRect() const
{
    // Asked for every element of every frame: the role, not a run-time type test.
    const Transform* parent = Parent();
    return parent != nullptr && parent->GetCanvasRole() == Detail::CanvasRole::RectTransform
               ? static_cast<const RectTransform*>(parent)->Rect()
               : ::Platform::Engine::Rect{};
}

::Platform::Engine::Rect RectTransform::Rect() const
{
    const ::Platform::Engine::Rect parent = ParentRect();
    // Anchors 0 and 1 span the whole parent, so a parent of 400 and a size delta of -20 give 380.
    // Equal anchors span nothing, and the size delta is the width itself.
    const float width = parent.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x;
    const float height = parent.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y;
    return {-_pivot.x * width, -_pivot.y * height, width, height};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const ::Platform::Engine::Rect rect = Rect();
    return {Vector3{rect.x, rect.y, 0.0f}, Vector3{rect.x, rect.YMax(), 0.0f},
            Vector3{rect.XMax(), rect.YMax(), 0.0f}, Vector3{rect.XMax(), rect.y, 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    // One composition of the hierarchy for the four corners.
    const Matrix4x4 toWorld = LocalToWorldMatrix();
    auto corners = GetLocalCorners();
    for (auto& corner : corners)
        corner = toWorld.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    const ::Platform::Engine::Rect parent = ParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    Vector2 sizeDelta = _sizeDelta;
    // Rect's formula solved for the size delta: size 300 in a parent of 400 with anchors 0.25 and
    // 0.75 gives 300 - 200 = 100.
    sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Written straight to the fields, so that Refresh and its hooks run once, on the finished
    // rectangle.
    _anchorMin[axis] = anchor;
    _anchorMax[axis] = anchor;
    _sizeDelta[axis] = size;
    // The position places the pivot, not the edge: inset 10, size 50 and pivot 0.5 give 35 from
    // the left or bottom, and -35 from the right or top.
    _anchoredPosition[axis] = fromEnd ? -inset - size * (1.0f - _pivot[axis]) : inset + size * _pivot[axis];
    Refresh();
}

Vector2 RectTransform::AnchorReference() const
{
    const ::Platform::Engine::Rect parent = ParentRect();
    const Vector2 anchor = _anchorMin + Vector2::Scale(_anchorMax - _anchorMin, _pivot);
    return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

void RectTransform::OnLocalPositionSet()
{
    // Refresh is writing a position it derived from the anchored position; deriving that again
    // would let rounding creep into the kept value.
    if (_applyingPosition)
        return;
    const Vector3& local = LocalPosition();
    _anchoredPosition = Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::OnTransformParentChanged()
{
    Refresh();
}

void RectTransform::OnTransformChildrenChanged()
{
    // A child made under this one, or moved among its siblings, is placed by this rectangle.
    RefreshChildren();
}

void RectTransform::Refresh()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (IsDestroyed())
        return;
    // Its anchors, pivot, size or place may have changed, and with them its rectangle.
    Detail::ChangeStamps::Mark(*this);
    const Vector2 reference = AnchorReference();
    const Vector3 local = LocalPosition();
    const Vector3 wanted{reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, local.z};
    if (!(wanted == local))
    {
        _applyingPosition = true;
        SetLocalPosition(wanted);
        _applyingPosition = false;
    }

    const ::Platform::Engine::Rect rect = Rect();
    // The rectangle is in its own space, so a plain move ends here: the children's local positions
    // are unaffected by it.
    if (_seenRect && *_seenRect == rect)
        return;
    // Stored before the hooks run, so that a hook that comes back into Refresh compares with this
    // rectangle and ends once nothing changes.
    _seenRect = rect;
    // A hook may destroy this object; the handle tells before the children are touched.
    Ref<RectTransform> self(this);
    NotifyDimensionsChanged();
    if (self)
        RefreshChildren();
}

void RectTransform::RefreshChildren()
{
    // Hooks may change the children meanwhile: walk handles taken before.
    std::vector<Ref<RectTransform>> children;
    for (std::size_t i = 0; i < ChildCount(); ++i)
    {
        // Other transforms are passed over. A rect transform below one sees a zero parent
        // rectangle, which does not depend on this one.
        if (auto* child = dynamic_cast<RectTransform*>(&GetChild(i)))
            children.emplace_back(child);
    }
    for (auto& child : children)
    {
        // An earlier child's hooks may have destroyed this child or moved it to another parent.
        if (RectTransform* alive = child.Get(); alive != nullptr && alive->Parent() == this)
            alive->Refresh();
    }
}

void RectTransform::NotifyDimensionsChanged()
{
    std::vector<Ref<UIBehaviour>> listeners;
    for (UIBehaviour* behaviour : GetGameObject().GetComponents<UIBehaviour>())
        listeners.emplace_back(behaviour);
    Detail::LifeCycle::Scope scope;
    for (auto& listener : listeners)
    {
        // Looked up just before its call, since an earlier listener's hook may have destroyed or
        // disabled it.
        UIBehaviour* behaviour = listener.Get();
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled())
            continue;
        Detail::LifeCycle::CallHook(*behaviour,
                                    [behaviour] { behaviour->OnRectTransformDimensionsChange(); });
    }
}

} // namespace Platform::Engine
