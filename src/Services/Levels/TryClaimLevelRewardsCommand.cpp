/*
 * Turns a level's reward list into the ids still to be claimed and passes the server's events back
 * unchanged.
 */
#include "Services/Levels/TryClaimLevelRewardsCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Levels
{

using Shared::Models::Events::DrapoEvents;
using Shared::Models::Rewards::Responses::UserRewardModel;

TryClaimLevelRewardsCommand::TryClaimLevelRewardsCommand(std::shared_ptr<Shared::IServerRewards> serverRewards)
    : _serverRewards(std::move(serverRewards))
{
}

Platform::Task<DrapoEvents>
TryClaimLevelRewardsCommand::ExecuteInternal(Platform::Nullable<std::vector<UserRewardModel>> rewards)
{
    std::vector<int> ids;
    // Of rewards 7, 8 and 9 with 8 already claimed, the request carries 7 and 9, in list order.
    for (const UserRewardModel& reward : rewards.Get())
        if (!reward.Claimed)
            ids.push_back(reward.Id);
    if (ids.empty())
        co_return DrapoEvents();
    Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest request;
    // The ids are moved out here, so the list must not be read after this line.
    request.LevelRewardIds = std::move(ids);
    DrapoEvents events = co_await _serverRewards->ClaimLevelRewards(std::move(request));
    co_return events;
}

} // namespace Drapo::ApplicationLayer::Levels
