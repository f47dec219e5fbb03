#pragma once

namespace RecyclingList::Detail
{

// The bottom padding: full for one remaining row, shrinking linearly to `minPadding` at
// `maxItems` rows or more, and `minPadding` for none.
float LowerPadding(int itemsLeft, int maxItems, float lowerPadding, float minPadding);
// The row views for a height: half-to-even rounding of height / rowHeight + 0.5, plus the spare
// rows above and below.
int RowViewCount(float buildHeight, float rowHeight, int rowsAboveBelow);
// x modulo count, in [0, count).
int Wrap(int x, int count);

} // namespace RecyclingList::Detail
