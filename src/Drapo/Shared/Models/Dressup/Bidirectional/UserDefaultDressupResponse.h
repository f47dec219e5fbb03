/*
 * Carries the skin tone, hair and makeup of a default look as identifiers.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// A player's default look.
struct UserDefaultDressupResponse final
{
    // Starts at 0, which is not a member of `SkinTone`; `GetOrderAttribute` and
    // `GetSkinToneTypeAttribute` return no value for it.
    SkinTone SkinToneId{};
    int HairId = 0;
    int MakeupId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("SkinToneId", &UserDefaultDressupResponse::SkinToneId),
            Field("HairId", &UserDefaultDressupResponse::HairId),
            Field("MakeupId", &UserDefaultDressupResponse::MakeupId),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
