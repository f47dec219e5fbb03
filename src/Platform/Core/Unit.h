#pragma once

#include <compare>

namespace Platform
{

// The empty value: the result of a task or an observable that carries no value.
struct Unit
{
    constexpr bool operator==(const Unit&) const = default;
    constexpr auto operator<=>(const Unit&) const = default;
};

inline constexpr Unit unit{};

} // namespace Platform
