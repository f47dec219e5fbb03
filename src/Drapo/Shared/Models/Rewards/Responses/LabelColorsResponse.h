/*
 * Wraps the list of label colours in an object with a single JSON member.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Users/Responses/LabelColorModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

struct LabelColorsResponse final
{
    // Has no value by default; an empty list is a different state, so test for a value before
    // reading it.
    std::optional<std::vector<Users::Responses::LabelColorModel>> LabelColors;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LabelColors", &LabelColorsResponse::LabelColors),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
