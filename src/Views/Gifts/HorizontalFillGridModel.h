#pragma once

namespace Drapo::PresentationLayer::Views::Gifts
{

// A column and row of a card grid: x the column, y minus the row.
struct GridIndex
{
    int x = 0;
    int y = 0;

    constexpr bool operator==(const GridIndex&) const = default;
};

// How many columns a card grid of some cards fills: `maxColumns`, one fewer when the last row
// would hold fewer than `minItemsInRow` cards (with the defaults: 1 card 2 columns, 2 and 3
// cards 3, 4 cards 2, 5 and 6 cards 3, 7 cards 2).
struct HorizontalFillGridModel
{
    int maxColumns = 3;
    int minItemsInRow = 2;

    int GetColumns(int totalCount) const
    {
        if (totalCount <= 0 || maxColumns <= 0)
            return 0;
        const int rest = totalCount % maxColumns;
        if (rest == 0)
            return maxColumns;
        return rest < minItemsInRow ? maxColumns - 1 : maxColumns;
    }

    GridIndex GetGridIndexForListElement(int elementIndex, int totalCount) const
    {
        const int columns = GetColumns(totalCount);
        if (columns <= 0)
            return {};
        return {elementIndex % columns, -(elementIndex / columns)};
    }
};

} // namespace Drapo::PresentationLayer::Views::Gifts
