#pragma once

#include <cstdint>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// One facet of the dress-up filter: a property by which an item list can be narrowed.
// `Collection` is part of the vocabulary but no list offers it.
enum class RelationType : int32_t
{
    None = 0,
    MyItems = 1,
    Style = 2,
    Brand = 3,
    Color = 4,
    Subject = 5,
    Location = 6,
    SubCategories = 7,
    Collection = 8,
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
