/*
 * Lays children out in a row or a column with one shared pair of routines. CalcAlongAxis turns the
 * children's sizes into the group's own minimum, preferred and flexible totals;
 * SetChildrenAlongAxis later divides the actual rectangle and reads those totals back, so it must
 * run after the calculation for the same axis. Both get child sizes from GetChildSizes, which
 * keeps totals and shares consistent. The horizontal and vertical groups differ only in the flag
 * they pass.
 */
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include "Platform/Engine/UI/LayoutUtility.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>

namespace Platform::Engine
{

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value)
{
    if (_spacing == value)
        return;
    _spacing = value;
    SetDirty();
}

// Takes the field by reference, so one body can serve any of the boolean settings.
void HorizontalOrVerticalLayoutGroup::Set(bool& field, bool value)
{
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    if (!controlSize)
    {
        // The group leaves this size alone, so the child's size delta stands as both minimum and
        // preferred.
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    }
    else
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the weight to at least 1: 0 becomes 1, while 3 stays 3. This holds for a child whose
    // size is not controlled too; its cell grows although the child does not.
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float combinedPadding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line of children: the height of a row (false ^ true) or
    // the width of a column (true ^ false).
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : RectChildren())
    {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale)
        {
            const float scale = axis == 0 ? child->LocalScale().x : child->LocalScale().y;
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis)
        {
            // Across the line the largest child decides, along it the sizes add up. With padding
            // 20, spacing 10 and minimums of 50 and 80, the total is 100 across and 160 along.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after each child, so one is taken back. Without children none was
    // added and the total stays at the padding.
    if (!alongOtherAxis && !RectChildren().empty())
    {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Keeps the preferred total from falling below the minimum, so the interpolation during
    // placement never has a negative range.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const Rect rect = GetRectTransform().Rect();
    const float size = axis == 0 ? rect.width : rect.height;
    const bool controlSize = axis == 0 ? _childControlWidth : _childControlHeight;
    const bool useScale = axis == 0 ? _childScaleWidth : _childScaleHeight;
    const bool forceExpand = axis == 0 ? _childForceExpandWidth : _childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);

    // A copy: placing a child runs its hooks, which must not disturb the walk.
    std::vector<RectTransform*> children = RectChildren();
    if (_reverseArrangement)
        std::reverse(children.begin(), children.end());
    auto scaleOf = [&](const RectTransform& child)
    { return useScale ? (axis == 0 ? child.LocalScale().x : child.LocalScale().y) : 1.0f; };

    if (alongOtherAxis)
    {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        for (RectTransform* child : children)
        {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = scaleOf(*child);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its minimum. With 80 inside, a minimum of 20 and a preferred size of 50,
            // the child gets 50, or 80 if flexible. The inner max keeps the upper bound from
            // dropping under the lower one, which clamp requires.
            const float requiredSpace =
                std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float startOffset = GetStartOffset(axis, requiredSpace * scale);
            if (controlSize)
                SetChildAlongAxis(*child, axis, startOffset, requiredSpace, scale);
            else
            {
                // The child keeps its size and is shifted within its cell: 40 in a cell of 100
                // moves by 30 at an alignment of 0.5.
                const float offsetInCell = (requiredSpace - child->SizeDelta()[axis]) * alignmentOnAxis;
                PlaceChildAlongAxis(*child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }

    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplusSpace = size - GetTotalPreferredSize(axis);
    if (surplusSpace > 0.0f)
    {
        // Spare room either shifts the whole line, when no child is flexible, or is shared by
        // weight: 90 over weights 1 and 2 gives a multiplier of 30, so 30 and 60. The preferred
        // total includes the padding, which is taken off for GetStartOffset.
        if (GetTotalFlexibleSize(axis) == 0.0f)
            position = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
        else if (GetTotalFlexibleSize(axis) > 0.0f)
            itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
    }
    // Between the two totals every child grows by the same fraction: totals of 100 and 200 at size
    // 150 give 0.5, so a child ranging from 20 to 60 gets 40. Below the minimum total the fraction
    // stays 0 and the line runs over. Equal totals would divide by zero and are skipped.
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (RectTransform* child : children)
    {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = scaleOf(*child);
        float childSize = min + (preferred - min) * minMaxLerp;
        // The multiplier is above zero only when the group exceeds its preferred total, so this
        // share comes on top of the growth towards the preferred size.
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize)
            SetChildAlongAxis(*child, axis, position, childSize, scale);
        else
        {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignmentOnAxis;
            PlaceChildAlongAxis(*child, axis, position + offsetInCell, scale);
        }
        // Advances by the scaled size, matching the scaled totals, while the child is handed its
        // unscaled size and the scale separately.
        position += childSize * scale + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base part comes before the walk over the children; the vertical input goes straight to
    // CalcAlongAxis.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetChildrenLayout(int axis)
{
    SetChildrenAlongAxis(axis, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    // The flag tells the direction of the line, not the axis being worked on, so a column passes
    // true for both axes.
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, true);
}

void VerticalLayoutGroup::SetChildrenLayout(int axis)
{
    SetChildrenAlongAxis(axis, true);
}

} // namespace Platform::Engine
