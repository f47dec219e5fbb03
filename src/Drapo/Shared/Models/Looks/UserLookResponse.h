/*
 * Describes a saved look by identifiers: the profile it belongs to, its makeup, hair and skin
 * tone, and lists of clothes and tattoos. The reader and writer reach the public members through
 * `JsonMembers`.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Drapo/Shared/Models/Looks/LookClothes.h"
#include "Platform/Core/Guid.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Looks
{

// A player's profile look.
struct UserLookResponse final
{
    int ProfileId = 0;
    // The look; its image address is built from it.
    Platform::Guid Uid;
    int MakeupId = 0;
    // A hair colour variant.
    int HairId = 0;
    // The braces give the enum its zero value.
    Dressup::Bidirectional::SkinTone SkinToneId = {};
    // Each entry holds a tuck flag beside the identifier, which is why this is a list of records
    // while `TattooIds` is a list of plain numbers.
    Platform::Nullable<std::vector<LookClothes>> Clothes = Platform::EmptyValue;
    Platform::Nullable<std::vector<int>> TattooIds = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ProfileId", &UserLookResponse::ProfileId),
            Field("Uid", &UserLookResponse::Uid),
            Field("MakeupId", &UserLookResponse::MakeupId),
            Field("HairId", &UserLookResponse::HairId),
            Field("SkinToneId", &UserLookResponse::SkinToneId),
            Field("Clothes", &UserLookResponse::Clothes),
            Field("TattooIds", &UserLookResponse::TattooIds),
        };
    }
};

} // namespace Drapo::Shared::Models::Looks
