#pragma once

#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

namespace Drapo::Shared::Detail
{

// The record an element of a sequence holds: the element itself, or what a pointer to it
// (raw or smart) points at; null for a null pointer.
template <typename E>
const auto* AddressOf(const E& element)
{
    if constexpr (requires { element.get(); })
        return element.get();
    else if constexpr (std::is_pointer_v<E>)
        return element;
    else
        return &element;
}

template <typename R>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<const R&>>;

// The record type of a sequence of records or of pointers to them.
template <typename R>
using RecordOf =
    std::remove_cv_t<std::remove_pointer_t<decltype(AddressOf(std::declval<const ElementOf<R>&>()))>>;

} // namespace Drapo::Shared::Detail
