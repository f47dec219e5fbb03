/*
 * Packs the images an item has into one integer, with operators to combine and mask the bits, a
 * test for them, and the names used when the value is turned into text.
 */
#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// Which images an item has, one bit per image kind.
enum class DressupFlags : int32_t
{
    // The bit cannot be computed from a DressupImageType value: FullMid is 4 there, while
    // HasFullMidImage is 64 here.
    HasFullFrontImage = 1,
    HasFullBackImage = 2,
    HasFullSleevesImage = 4,
    HasIconImage = 8,
    HasInfoImage = 16,
    HasMask = 32,
    HasFullMidImage = 64,
    HasMidMask = 128,
    HasSleevesMask = 256,
    HasSleevesBackImage = 512,
};

constexpr DressupFlags operator|(DressupFlags a, DressupFlags b)
{
    // An enum class has no bitwise operators of its own, hence the casts: 1 | 8 gives 9, which is
    // valid although no enumerator has that value.
    return static_cast<DressupFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr DressupFlags operator&(DressupFlags a, DressupFlags b)
{
    return static_cast<DressupFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// Whether every flag of `flags` is set in `value`.
constexpr bool HasFlag(DressupFlags value, DressupFlags flags)
{
    // With value 9, flags 8 gives true, but flags 3 gives false because only bit 1 is shared.
    // Flags 0 gives true for every value.
    return (value & flags) == flags;
}

constexpr auto EnumMembers(DressupFlags)
{
    using enum DressupFlags;
    return Platform::Text::FlagsEnumeration<DressupFlags>({
        {HasFullFrontImage, "HasFullFrontImage"},
        {HasFullBackImage, "HasFullBackImage"},
        {HasFullSleevesImage, "HasFullSleevesImage"},
        {HasIconImage, "HasIconImage"},
        {HasInfoImage, "HasInfoImage"},
        {HasMask, "HasMask"},
        {HasFullMidImage, "HasFullMidImage"},
        {HasMidMask, "HasMidMask"},
        {HasSleevesMask, "HasSleevesMask"},
        {HasSleevesBackImage, "HasSleevesBackImage"},
    });
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
