/*
 * Carries one skin tone with its name, version and kind, and lists its fields for JSON. Sorting
 * uses the wire number of the tone, which differs from the display order.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Detail/Lists.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneType.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A skin tone of the catalogue, ordered by the number of its `Id`.
struct SkinToneResponse final
{
    // Starts at 0, a number no tone has, so an unfilled record does not pass for a real tone.
    SkinTone Id{};
    Platform::Nullable<std::string> Name;
    int Version = 0;
    SkinToneType Type{};

    int CompareTo(const SkinToneResponse& other) const
    {
        // The enum is scoped, so it needs the casts. Fair (1) sorts before Porcelain (8) here,
        // though Porcelain is displayed first.
        return Shared::Detail::CompareNumbers(static_cast<int32_t>(Id), static_cast<int32_t>(other.Id));
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &SkinToneResponse::Id),
            Field("Name", &SkinToneResponse::Name),
            Field("Version", &SkinToneResponse::Version),
            Field("Type", &SkinToneResponse::Type),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
