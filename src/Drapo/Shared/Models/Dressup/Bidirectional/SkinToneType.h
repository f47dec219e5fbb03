/*
 * Groups the skin tones into three kinds and gives each kind its text name.
 */
#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

enum class SkinToneType : int32_t
{
    // The numbers have gaps: 2 and 3, for example, name no kind.
    Light = 1,
    Dark = 4,
    Darker = 8,
};

constexpr auto EnumMembers(SkinToneType)
{
    using enum SkinToneType;
    return Platform::Text::Enumeration<SkinToneType>({
        {Light, "Light"},
        {Dark, "Dark"},
        {Darker, "Darker"},
    });
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
