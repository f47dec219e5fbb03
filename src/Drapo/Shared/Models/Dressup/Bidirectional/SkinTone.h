#pragma once

#include <cstdint>
#include <optional>

#include "Drapo/Shared/Models/Dressup/Bidirectional/OrderAttribute.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneType.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneTypeAttribute.h"
#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The skin tones of the dressed model as the wire numbers them. Each member carries a display
// order and a kind of tone (the two functions below); by order the tones run Porcelain, Fair,
// Medium, Tan, Olive, Dark, Espresso, Ebony, Vitiligo.
enum class SkinTone : int32_t
{
    Fair = 1,
    Medium = 2,
    Tan = 3,
    Olive = 4,
    Dark = 5,
    Espresso = 6,
    Vitiligo = 7,
    Porcelain = 8,
    Ebony = 9,
};

constexpr auto EnumMembers(SkinTone)
{
    using enum SkinTone;
    return Platform::Text::Enumeration<SkinTone>({
        {Fair, "Fair"},
        {Medium, "Medium"},
        {Tan, "Tan"},
        {Olive, "Olive"},
        {Dark, "Dark"},
        {Espresso, "Espresso"},
        {Vitiligo, "Vitiligo"},
        {Porcelain, "Porcelain"},
        {Ebony, "Ebony"},
    });
}

// The display order of a member; none for a number without a member.
constexpr std::optional<OrderAttribute> GetOrderAttribute(SkinTone tone)
{
    switch (tone)
    {
    case SkinTone::Fair:
        return OrderAttribute(100);
    case SkinTone::Medium:
        return OrderAttribute(200);
    case SkinTone::Tan:
        return OrderAttribute(300);
    case SkinTone::Olive:
        return OrderAttribute(400);
    case SkinTone::Dark:
        return OrderAttribute(500);
    case SkinTone::Espresso:
        return OrderAttribute(600);
    case SkinTone::Vitiligo:
        return OrderAttribute(700);
    case SkinTone::Porcelain:
        return OrderAttribute(50);
    case SkinTone::Ebony:
        return OrderAttribute(650);
    }
    return std::nullopt;
}

// The kind of a member; none for a number without a member.
constexpr std::optional<SkinToneTypeAttribute> GetSkinToneTypeAttribute(SkinTone tone)
{
    switch (tone)
    {
    case SkinTone::Fair:
    case SkinTone::Medium:
    case SkinTone::Tan:
    case SkinTone::Porcelain:
        return SkinToneTypeAttribute(SkinToneType::Light);
    case SkinTone::Olive:
    case SkinTone::Dark:
    case SkinTone::Vitiligo:
        return SkinToneTypeAttribute(SkinToneType::Dark);
    case SkinTone::Espresso:
    case SkinTone::Ebony:
        return SkinToneTypeAttribute(SkinToneType::Darker);
    }
    return std::nullopt;
}

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
