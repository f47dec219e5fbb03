/*
 * Splits an integer into near-equal parts without losing the remainder.
 */
#include "Framework/ApplicationLayer/Extensions/MathExtension.h"

#include <cstddef>

namespace Drapo::ApplicationLayer::Extensions
{

std::vector<int> MathExtension::PartitionInto(int value, int count)
{
    std::vector<int> parts;
    if (value < count || count <= 0)
        return parts;
    parts.reserve(static_cast<std::size_t>(count));
    int left = value;
    for (int i = 0; i < count; ++i)
    {
        // For 10 into 3: 10/3 = 3, 7/2 = 3, 4/1 = 4; the last divisor is 1, so nothing remains.
        const int part = left / (count - i);
        parts.push_back(part);
        left -= part;
    }
    return parts;
}

} // namespace Drapo::ApplicationLayer::Extensions
