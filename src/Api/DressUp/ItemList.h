#pragma once

#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::DressUpServices
{

// A list that a dress-up list service publishes: the catalogue's own records, in display order.
// A null list means the list is being rebuilt and nothing is to be shown; consumers skip it.
template <typename T>
using ItemList = std::shared_ptr<const std::vector<std::shared_ptr<const T>>>;

} // namespace Drapo::ApplicationLayer::DressUpServices
