#pragma once

#include <vector>

namespace Drapo::ApplicationLayer::Extensions
{

class MathExtension
{
public:
    // `count` integers that add up to `value`, never decreasing (10 into 3 gives 3, 3, 4): part i
    // is what is left divided by the parts left. Empty when `value` is less than `count`.
    static std::vector<int> PartitionInto(int value, int count);
};

} // namespace Drapo::ApplicationLayer::Extensions
