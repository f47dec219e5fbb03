#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct ClaimChallengeRewardsRequest final : Users::Requests::RequestBase
{
    std::vector<int> ChallengeRewardIds;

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
