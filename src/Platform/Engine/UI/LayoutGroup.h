#pragma once

#include "Platform/Engine/Forward.h"
#include "Platform/Engine/UI/ILayoutController.h"
#include "Platform/Engine/UI/ILayoutElement.h"
#include "Platform/Engine/UI/RectOffset.h"
#include "Platform/Engine/UI/TextAnchor.h"
#include "Platform/Engine/UI/UIBehaviour.h"

#include <vector>

namespace Platform::Engine
{

// The base of the layout groups: it places the active children that take part in the layout
// (rect transforms not ignored by a layout element) inside its rectangle less the padding, and
// as a layout element it asks for the sizes its children need. The horizontal and vertical
// groups line them up, the grid puts them in cells. A child that a group places has its anchors,
// position and (when the group controls it) size set by every layout pass.
//
// After the group has set its children along the vertical axis, the last step of a pass, it
// calls `OnChildrenLaidOut`: a derived group adjusts the laid-out children there.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup
{
public:
    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& value);
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor value);

    // Collects the children to lay out (the horizontal calculation comes first in every pass).
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }
    int LayoutPriority() const override { return 0; }

    void SetLayoutHorizontal() final;
    void SetLayoutVertical() final;

protected:
    LayoutGroup() = default;

    // Places the children along one axis (0 horizontal, 1 vertical).
    virtual void SetChildrenLayout(int axis) = 0;
    // The children were placed on both axes by this pass.
    virtual void OnChildrenLaidOut() {}

    // The children of the current pass, in sibling order.
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Where content of the given size (padding excluded) starts along an axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment's share of the surplus along an axis.
    float GetAlignmentOnAxis(int axis) const;

    // Hangs a child from the top-left corner, `position` in from the edge of the axis (from the
    // left, or down from the top), and sets its size along it; the place form keeps its size.
    // `scaleFactor` is the child's scale along the axis when the group lays out scaled sizes.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size,
                           float scaleFactor = 1.0f);
    void PlaceChildAlongAxis(RectTransform& child, int axis, float position, float scaleFactor = 1.0f);

    // Marks the layout of this group for rebuild (during a pass, for the next one).
    void SetDirty();
    // No live layout group on the parent: this group is the root of its layout.
    bool IsRootLayoutGroup() const;

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    float _totalMin[2] = {0.0f, 0.0f};
    float _totalPreferred[2] = {0.0f, 0.0f};
    float _totalFlexible[2] = {0.0f, 0.0f};
};

} // namespace Platform::Engine
