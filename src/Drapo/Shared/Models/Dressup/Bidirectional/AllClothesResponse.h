#pragma once

#include <string>
#include <vector>

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The clothes set with the server's checksum of it.
struct AllClothesResponse
{
    std::string Hash;
    std::vector<ShortClothesModel> Clothes;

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
