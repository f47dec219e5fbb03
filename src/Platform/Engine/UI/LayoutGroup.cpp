/*
 * Collects the children a group lays out and gives derived groups the arithmetic to place them.
 * The horizontal calculation fills the child list, which the later steps of the pass read through
 * `RectChildren()`, so it has to run first. Both layout setters hand over to the derived
 * `SetChildrenLayout`, one axis at a time. Setting changes, and resizes of a root group, end in a
 * mark for the layout rebuilder.
 */
#include "Platform/Engine/UI/LayoutGroup.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/LayoutRebuilder.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Platform::Engine
{

void LayoutGroup::SetPadding(const RectOffset& value)
{
    if (_padding == value)
        return;
    _padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value)
{
    if (_childAlignment == value)
        return;
    _childAlignment = value;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    _rectChildren.clear();
    const RectTransform& self = GetRectTransform();
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
    {
        auto* child = dynamic_cast<RectTransform*>(&self.GetChild(i));
        if (child == nullptr || !child->GetGameObject().ActiveInHierarchy())
            continue;
        bool ignored = false;
        // One live ignorer that says yes is enough to leave the child out; a disabled one has no
        // say.
        for (const ILayoutIgnorer* ignorer : child->GetGameObject().GetComponents<ILayoutIgnorer>())
        {
            const auto* behaviour = dynamic_cast<const Behaviour*>(ignorer);
            if ((behaviour == nullptr || behaviour->IsActiveAndEnabled()) && ignorer->IgnoreLayout())
            {
                ignored = true;
                break;
            }
        }
        if (!ignored)
            _rectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutHorizontal()
{
    SetChildrenLayout(0);
}

void LayoutGroup::SetLayoutVertical()
{
    SetChildrenLayout(1);
    OnChildrenLaidOut();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float requiredSpace = requiredSpaceWithoutPadding +
                                static_cast<float>(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const Rect rect = GetRectTransform().Rect();
    const float availableSpace = axis == 0 ? rect.width : rect.height;
    // Negative when the content is larger than the rectangle, in which case centred content
    // overflows on both sides. Example with width 200, left and right padding 10 and content 120:
    // the surplus is 60, so centred content starts at 10 + 60 * 0.5 = 40.
    const float surplusSpace = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) +
           surplusSpace * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // Relies on `TextAnchor` being numbered row by row, three to a row: value 5 gives 5 % 3 = 2,
    // so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    const int alignment = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

void LayoutGroup::PlaceChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor)
{
    SetChildAlongAxis(child, axis, position, child.SizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size,
                                    float scaleFactor)
{
    // The child hangs from the top-left corner of this rectangle, whatever its own anchors were.
    Vector2 sizeDelta = child.SizeDelta();
    sizeDelta[axis] = size;
    Vector2 anchored = child.AnchoredPosition();
    const float pivot = child.Pivot()[axis];
    // The anchored position is that of the pivot, and y grows upwards, hence the minus signs. At
    // position 10 with size 100, pivot 0.5 and scale 1, x becomes 60 and y becomes -60.
    anchored[axis] =
        axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    // With both anchors on one point the size delta is the size itself, not an amount added to a
    // stretched span.
    child.SetAnchorMin(Vector2::Up());
    child.SetAnchorMax(Vector2::Up());
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty()
{
    // `OnDisable` marks the layout directly because this check would swallow its request.
    if (!IsActiveAndEnabled())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

bool LayoutGroup::IsRootLayoutGroup() const
{
    const Transform* parent = GetTransform().Parent();
    if (parent == nullptr)
        return true;
    for (const ILayoutGroup* group : parent->GetGameObject().GetComponents<ILayoutGroup>())
    {
        const auto* behaviour = dynamic_cast<const Behaviour*>(group);
        if (behaviour == nullptr || behaviour->IsActiveAndEnabled())
            return false;
    }
    return true;
}

void LayoutGroup::OnDisable()
{
    // Disabled, the group no longer counts as a group: its own rectangle is what gets rebuilt.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange()
{
    // A nested group is rebuilt with its root; only the root rebuilds when it is resized.
    if (IsRootLayoutGroup())
        SetDirty();
}

} // namespace Platform::Engine
