#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Common::Bidirectional
{

// The game languages, stored in one byte. `Default` is a second name for `En`.
enum class Language : uint8_t
{
    En = 1,
    Es = 2,
    Fr = 3,
    Pt = 4,
    De = 5,
    It = 6,
    Uk = 7,
    Ru = 8,
    Default = En,
};

constexpr auto EnumMembers(Language)
{
    using enum Language;
    // `En` first, so that the value 1 is named "En".
    return Platform::Text::Enumeration<Language>({
        {En, "En"},
        {Es, "Es"},
        {Fr, "Fr"},
        {Pt, "Pt"},
        {De, "De"},
        {It, "It"},
        {Uk, "Uk"},
        {Ru, "Ru"},
        {Default, "Default"},
    });
}

} // namespace Drapo::Shared::Models::Common::Bidirectional
