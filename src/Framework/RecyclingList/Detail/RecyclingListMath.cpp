/*
 * Pure arithmetic behind the recycling list: its bottom padding, its number of row views and its
 * ring-buffer index.
 */
#include "Framework/RecyclingList/Detail/RecyclingListMath.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace RecyclingList::Detail
{

float LowerPadding(int itemsLeft, int maxItems, float lowerPadding, float minPadding)
{
    const int k = std::min(itemsLeft, maxItems);
    float f = 0.0f;
    if (k >= 1)
    {
        const float span = static_cast<float>(maxItems - 1);
        // With maxItems 5, two rows left give 1 - 1/4 = 0.75, so a lowerPadding of 700 becomes
        // 525; maxItems 1 has no span to divide by and gives 1.
        f = span > 0.0f ? std::clamp(1.0f - static_cast<float>(k - 1) / span, 0.0f, 1.0f) : 1.0f;
    }
    return std::clamp(f * lowerPadding, minPadding, lowerPadding);
}

int RowViewCount(float buildHeight, float rowHeight, int rowsAboveBelow)
{
    // std::nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(buildHeight / rowHeight + 0.5f)) + 2 * rowsAboveBelow;
}

int Wrap(int x, int count)
{
    if (count <= 0)
        return 0;
    const int r = x % count;
    // The remainder of a negative x is negative in C++: Wrap(-1, 5) gets -1 and returns 4.
    return r < 0 ? r + count : r;
}

} // namespace RecyclingList::Detail
