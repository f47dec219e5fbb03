#pragma once

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// When a facet was first selected, relative to the other facets, and whether its selection has
// since been emptied (the entry is then dropped at the next recomputation of any facet).
struct SelectingOrderDto
{
    int Order = 0;
    bool WasDeleted = false;

    bool operator==(const SelectingOrderDto&) const = default;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
