/*
 * Wraps the rewards of the holiday gift in an object with a single JSON member.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

struct HolidayGiftModel final
{
    // Has no value by default, which is distinct from a list that is present but empty.
    std::optional<std::vector<RewardModel>> Rewards;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Rewards", &HolidayGiftModel::Rewards),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
