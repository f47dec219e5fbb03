/*
 * Wraps the list of seasons in an object, so that the JSON form has a named `Seasons` member
 * instead of a bare array.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/StarPassSeasonModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The season-pass seasons; null in a new record.
struct StarPassDataModel final
{
    // Null and an empty list are different values, so test for presence before going through the
    // seasons.
    std::optional<std::vector<StarPassSeasonModel>> Seasons;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Seasons", &StarPassDataModel::Seasons),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
