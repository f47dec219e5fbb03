#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace Drapo::Shared::Detail
{

// The elements of a list that may have arrived null; a null list has none.
template <typename T>
std::span<const T> ItemsOf(const std::optional<std::vector<T>>& list)
{
    return list ? std::span<const T>(*list) : std::span<const T>();
}

template <typename T>
bool Contains(std::span<const T> items, const T& value)
{
    return std::find(items.begin(), items.end(), value) != items.end();
}

// The natural order of the catalogue records: by their number, ascending.
template <typename N>
int CompareNumbers(N a, N b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace Drapo::Shared::Detail
