/*
 * Reports how much room a grid of equal cells needs, then sizes and places the children. The order
 * of the passes matters: without a constraint, the vertical input derives the rows from the
 * current width, so the width has to be settled by then. The horizontal placement pass sets only
 * child sizes, and the vertical one places the cells on both axes. Setters ignore an equal value
 * and otherwise mark the layout dirty.
 */
#include "Platform/Engine/UI/GridLayoutGroup.h"

#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Platform::Engine
{

void GridLayoutGroup::SetStartCorner(Corner value)
{
    if (_startCorner == value)
        return;
    _startCorner = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value)
{
    if (_startAxis == value)
        return;
    _startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(Vector2 value)
{
    if (_cellSize == value)
        return;
    _cellSize = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 value)
{
    if (_spacing == value)
        return;
    _spacing = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value)
{
    if (_constraint == value)
        return;
    _constraint = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value)
{
    // Clamped before the comparison, so passing 0 when the count is 1 changes nothing. The lower
    // bound also keeps the later divisions by the count defined.
    value = std::max(1, value);
    if (_constraintCount == value)
        return;
    _constraintCount = value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base part runs before RectChildren is read here; the vertical pass makes no such call
    // and uses the list as it stands.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    // With a fixed row count the columns follow from the children: 7 in 3 rows give 2.33, rounded
    // up to 3. Taking off 0.001 keeps rounding noise in an exact division from adding a column.
    if (_constraint == Constraint::FixedColumnCount)
        minColumns = preferredColumns = _constraintCount;
    else if (_constraint == Constraint::FixedRowCount)
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
    else
    {
        // One column is the least that works; the preferred count makes the grid roughly square,
        // so 10 children ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    // Each column is counted with a spacing and the surplus one is taken off: three columns of 100
    // with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(
        padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
        padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount)
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count) / static_cast<float>(_constraintCount) - 0.001f));
    else if (_constraint == Constraint::FixedRowCount)
        minRows = _constraintCount;
    else
    {
        // The last column needs no spacing after it, so one spacing is added to the width before
        // dividing. A width of 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3
        // columns, and 7 children then need 3 rows. The 0.001 keeps an exact fit from being
        // rounded down.
        const float width = GetRectTransform().Rect().width;
        const int cellCountX =
            std::max(1, static_cast<int>(std::floor(
                            (width - static_cast<float>(Padding().Horizontal()) + _spacing.x + 0.001f) /
                            (_cellSize.x + _spacing.x))));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace = static_cast<float>(Padding().Vertical()) +
                           (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetChildrenLayout(int axis)
{
    // A copy, since changing a child's rectangle can run hooks while the list is walked.
    std::vector<RectTransform*> children = RectChildren();
    if (axis == 0)
    {
        // Only the sizes here; the cells are placed once both axes are known.
        for (RectTransform* child : children)
        {
            // With both anchors at one point, the size delta is the child's whole size, whatever
            // the parent's size.
            child->SetAnchorMin(Vector2::Up());
            child->SetAnchorMax(Vector2::Up());
            child->SetSizeDelta(_cellSize);
        }
        return;
    }

    const Rect rect = GetRectTransform().Rect();
    const int count = static_cast<int>(children.size());
    int cellCountX = 1;
    int cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount)
    {
        cellCountX = _constraintCount;
        // Whole rows plus one for a remainder: 7 children in 3 columns give 2 + 1 rows.
        if (count > cellCountX)
            cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    }
    else if (_constraint == Constraint::FixedRowCount)
    {
        cellCountY = _constraintCount;
        if (count > cellCountY)
            cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    }
    else
    {
        auto fit = [](float space, float cell, float spacing)
        {
            // A step of zero or less cannot be divided by, so the fit counts as unlimited; the
            // clamps further down bring it back to what the children need.
            if (cell + spacing <= 0.0f)
                return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
        };
        cellCountX = fit(rect.width - static_cast<float>(Padding().Horizontal()), _cellSize.x, _spacing.x);
        cellCountY = fit(rect.height - static_cast<float>(Padding().Vertical()), _cellSize.y, _spacing.y);
    }

    // The corner's number splits into two flags: odd is right, 2 and above is lower. LowerRight,
    // 3, gives 1 and 1.
    const int cornerX = static_cast<int>(_startCorner) % 2;
    const int cornerY = static_cast<int>(_startCorner) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    const int atLeastOne = std::max(1, count);
    if (_startAxis == Axis::Horizontal)
    {
        // Wrapping uses the full count, but the block to be aligned covers only the cells in use:
        // 2 children with room for 5 columns make a block of 2 by 1.
        cellsPerMainAxis = cellCountX;
        actualCellCountX = std::clamp(cellCountX, 1, atLeastOne);
        actualCellCountY =
            std::clamp(cellCountY, 1,
                       std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                              static_cast<float>(cellsPerMainAxis)))));
    }
    else
    {
        // The same with rows and columns exchanged: 5 children with room for 3 rows take at most 2
        // columns.
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, atLeastOne);
        actualCellCountX =
            std::clamp(cellCountX, 1,
                       std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) /
                                                              static_cast<float>(cellsPerMainAxis)))));
    }

    const Vector2 requiredSpace{static_cast<float>(actualCellCountX) * _cellSize.x +
                                    static_cast<float>(actualCellCountX - 1) * _spacing.x,
                                static_cast<float>(actualCellCountY) * _cellSize.y +
                                    static_cast<float>(actualCellCountY - 1) * _spacing.y};
    const Vector2 startOffset{GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y)};
    for (int i = 0; i < count; ++i)
    {
        int positionX = 0;
        int positionY = 0;
        if (_startAxis == Axis::Horizontal)
        {
            // With three cells per row, child 4 lands in column 1 of row 1.
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        }
        else
        {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // Mirrored inside the used block: of three columns, 0 becomes 2. A last row that is not
        // full then has its gap on the left.
        if (cornerX == 1)
            positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1)
            positionY = actualCellCountY - 1 - positionY;
        // Both axes are set in this one pass, because a cell's column and row both come from the
        // child's index.
        SetChildAlongAxis(*children[i], 0,
                          startOffset.x + (_cellSize.x + _spacing.x) * static_cast<float>(positionX),
                          _cellSize.x, 1.0f);
        SetChildAlongAxis(*children[i], 1,
                          startOffset.y + (_cellSize.y + _spacing.y) * static_cast<float>(positionY),
                          _cellSize.y, 1.0f);
    }
}

} // namespace Platform::Engine
