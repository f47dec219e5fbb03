#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// Which mask of an item a layer setup is for: the front mask of an untucked item, of a tucked one,
// or the sleeves mask.
enum class DressupMaskConfigurationType : int32_t
{
    Front = 1,
    FrontTuck = 2,
    Sleeves = 3,
};

constexpr auto EnumMembers(DressupMaskConfigurationType)
{
    using enum DressupMaskConfigurationType;
    return Platform::Text::Enumeration<DressupMaskConfigurationType>({
        {Front, "Front"},
        {FrontTuck, "FrontTuck"},
        {Sleeves, "Sleeves"},
    });
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
