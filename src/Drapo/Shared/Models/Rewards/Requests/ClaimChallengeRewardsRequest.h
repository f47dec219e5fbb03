/*
 * Claims challenge rewards by their identifiers; one request can name several, and the members of
 * the shared request base travel in the same JSON record.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct ClaimChallengeRewardsRequest final : Users::Requests::RequestBase
{
    // Starts from `EmptyValue`, so the caller has to fill in the rewards.
    Platform::Nullable<std::vector<int>> ChallengeRewardIds = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ChallengeRewardIds", &ClaimChallengeRewardsRequest::ChallengeRewardIds),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
