#pragma once

#include "Platform/Engine/UI/LayoutGroup.h"
#include "Platform/Engine/Vector2.h"

namespace Platform::Engine
{

// Puts the children in cells of one size, filled along the start axis from the start corner.
// The number of columns (or rows) is fixed by the constraint, or as many as fit the width
// without one; the block of cells is aligned inside the padding.
class GridLayoutGroup final : public LayoutGroup
{
public:
    enum class Corner
    {
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3,
    };
    enum class Axis
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class Constraint
    {
        Flexible = 0,
        FixedColumnCount = 1,
        FixedRowCount = 2,
    };

    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner value);
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis value);
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 value);
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 value);
    ::Platform::Engine::GridLayoutGroup::Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint value);
    int ConstraintCount() const { return _constraintCount; }
    // At least 1 (smaller values are taken as 1).
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

protected:
    void SetChildrenLayout(int axis) override;

private:
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace Platform::Engine
