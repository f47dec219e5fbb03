/*
 * Models a set of outfit faults as single bits in a 32-bit enum, with constexpr operators that
 * combine, intersect and complement them without casts at the call site. The compound forms build
 * on the plain ones, and the complement stays within the declared bits.
 */
#pragma once

#include <cstdint>

namespace Drapo::Shared::Services
{

// What keeps an outfit from being complete, as flags; `None` means complete.
enum class FailedLooksValidationRules : int32_t
{
    None = 0,
    ShoesMissing = 1,
    BottomNotCovered = 2,
    TopNotCovered = 4,
    SameLocationSticker = 8,
    // The union of the flags above, 1 + 2 + 4 + 8; a new flag must be added here too, or the
    // complement drops it.
    All = 15,
};

constexpr FailedLooksValidationRules operator|(FailedLooksValidationRules a, FailedLooksValidationRules b)
{
    return static_cast<FailedLooksValidationRules>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr FailedLooksValidationRules operator&(FailedLooksValidationRules a, FailedLooksValidationRules b)
{
    return static_cast<FailedLooksValidationRules>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

constexpr FailedLooksValidationRules operator~(FailedLooksValidationRules a)
{
    // Masked so no undeclared bit gets set: ~BottomNotCovered gives 15 without 2, that is 13.
    return static_cast<FailedLooksValidationRules>(~static_cast<int32_t>(a) &
                                                   static_cast<int32_t>(FailedLooksValidationRules::All));
}

constexpr FailedLooksValidationRules& operator|=(FailedLooksValidationRules& a, FailedLooksValidationRules b)
{
    return a = a | b;
}

constexpr FailedLooksValidationRules& operator&=(FailedLooksValidationRules& a, FailedLooksValidationRules b)
{
    return a = a & b;
}

// Whether any of `flags` is set in `value`.
constexpr bool HasAny(FailedLooksValidationRules value, FailedLooksValidationRules flags)
{
    return (value & flags) != FailedLooksValidationRules::None;
}

} // namespace Drapo::Shared::Services
