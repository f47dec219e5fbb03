#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The images of an item. The matching `DressupFlags` bit says whether an item has one; the member
// name keys the item's offsets ("FullFront") and, in lower case, fills the image addresses.
enum class DressupImageType : int32_t
{
    FullFront = 1,
    FullBack = 2,
    FullSleeves = 3,
    FullMid = 4,
    Icon = 10,
    Info = 11,
    Mask = 20,
    MidMask = 21,
    SleevesMask = 22,
    SleevesBack = 23,
};

constexpr auto EnumMembers(DressupImageType)
{
    using enum DressupImageType;
    return Platform::Text::Enumeration<DressupImageType>({
        {FullFront, "FullFront"},
        {FullBack, "FullBack"},
        {FullSleeves, "FullSleeves"},
        {FullMid, "FullMid"},
        {Icon, "Icon"},
        {Info, "Info"},
        {Mask, "Mask"},
        {MidMask, "MidMask"},
        {SleevesMask, "SleevesMask"},
        {SleevesBack, "SleevesBack"},
    });
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
