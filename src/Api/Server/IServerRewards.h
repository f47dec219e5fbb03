/*
 * Declares one claim call per kind of reward. Each takes its own request type, but all end with
 * DrapoEvents, so a caller can process the outcome of any claim in one way.
 */
#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimChallengeRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimLevelRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimStarPassRewardsRequest.h"
#include "Drapo/Shared/Models/Rewards/Requests/ClaimStreakRewardRequest.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// Claims of challenge, level, season-pass and streak rewards.
class IServerRewards
{
public:
    // Hub and REST names differ here, so a rename has to consider both: ClaimChallengeRewards is
    // invoked under that name over the hub but posts to claimUserChallengeRewards over REST.
    virtual ~IServerRewards() = default;

    // POST "/api/Rewards/claimUserChallengeRewards"
    virtual Platform::Task<Models::Events::DrapoEvents>
    ClaimChallengeRewards(std::optional<Models::Rewards::Requests::ClaimChallengeRewardsRequest> request) = 0;
    // POST "/api/Rewards/claimUserLevelRewards"
    virtual Platform::Task<Models::Events::DrapoEvents>
    ClaimLevelRewards(std::optional<Models::Rewards::Requests::ClaimLevelRewardsRequest> request) = 0;
    // POST "/api/Rewards/claimUserStarPassRewards"
    virtual Platform::Task<Models::Events::DrapoEvents> ClaimUserStarPassRewards(
        std::optional<Models::Rewards::Requests::ClaimStarPassRewardsRequest> request) = 0;
    // POST "/api/Rewards/claimStreakReward"
    virtual Platform::Task<Models::Events::DrapoEvents>
    ClaimStreakReward(std::optional<Models::Rewards::Requests::ClaimStreakRewardRequest> request) = 0;
};

} // namespace Drapo::Shared
