#pragma once

#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Looks
{

// One worn clothes item of a look. Text form: "Id: 12, Tuck: True".
struct LookClothes final
{
    int Id = 0;
    // The item is worn tucked in.
    bool Tuck = false;

    std::string ToString() const;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &LookClothes::Id),
            Field("Tuck", &LookClothes::Tuck),
        };
    }
};

} // namespace Drapo::Shared::Models::Looks
