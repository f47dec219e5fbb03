/*
 * Carries the ids of the star pass rewards being claimed, several per request, and lists them for
 * JSON together with the members of `RequestBase`.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct ClaimStarPassRewardsRequest final : Users::Requests::RequestBase
{
    // Starts as an empty list; null is a separate state this type can also hold.
    Platform::Nullable<std::vector<int>> UserStarPassRewardIds = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("UserStarPassRewardIds", &ClaimStarPassRewardsRequest::UserStarPassRewardIds),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
