#pragma once

#include "Platform/Engine/UI/LayoutGroup.h"

namespace Platform::Engine
{

// Lines the children up along one axis with `Spacing` between them, inside the padding. Along
// the other axis each child fills the inner span (limited by its preferred size when it is not
// flexible) and is aligned in it. When the group controls the children's size on an axis, a
// child gets its minimum size, grown toward its preferred size as the space allows, plus its share
// of what is left by its flexible size; "force expand" gives every child a flexible size of at
// least 1. Without control a child keeps its size and is only placed. With `ChildScale` a child's
// scale along an axis counts in the space it takes.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float value);
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { Set(_childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { Set(_childForceExpandHeight, value); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { Set(_childControlWidth, value); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { Set(_childControlHeight, value); }
    bool ChildScaleWidth() const { return _childScaleWidth; }
    void SetChildScaleWidth(bool value) { Set(_childScaleWidth, value); }
    bool ChildScaleHeight() const { return _childScaleHeight; }
    void SetChildScaleHeight(bool value) { Set(_childScaleHeight, value); }
    // Lays the children out from the last to the first.
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { Set(_reverseArrangement, value); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // The group's sizes along an axis from its children's.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void Set(bool& field, bool value);
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float _spacing = 0.0f;
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _childScaleWidth = false;
    bool _childScaleHeight = false;
    bool _reverseArrangement = false;
};

// The children side by side from left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

protected:
    void SetChildrenLayout(int axis) override;
};

// The children one below the other from top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

protected:
    void SetChildrenLayout(int axis) override;
};

} // namespace Platform::Engine
