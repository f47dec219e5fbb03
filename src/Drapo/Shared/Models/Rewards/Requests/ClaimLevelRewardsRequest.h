/*
 * Carries the ids of the level rewards being claimed in one request, and lists them for JSON
 * together with the members of `RequestBase`.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct ClaimLevelRewardsRequest final : Users::Requests::RequestBase
{
    // A plain vector, so it can be empty but not null.
    std::vector<int> LevelRewardIds;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("LevelRewardIds", &ClaimLevelRewardsRequest::LevelRewardIds),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
