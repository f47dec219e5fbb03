/*
 * Pairs a list of clothes with a hash text in one JSON record.
 */
#pragma once

#include <string>
#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The clothes set with the server's checksum of it.
struct AllClothesResponse
{
    // Held as plain text; nothing here computes it or compares it with Clothes, so changing the
    // list leaves the old hash in place.
    Platform::Nullable<std::string> Hash;
    Platform::Nullable<std::vector<ShortClothesModel>> Clothes = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Hash", &AllClothesResponse::Hash),
            Field("Clothes", &AllClothesResponse::Clothes),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
