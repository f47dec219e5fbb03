#pragma once

#include <optional>

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// One reward of a season level.
struct StarPassSeasonLevelRewardModel final
{
    int Id = 0;
    // The reward belongs to the free track.
    bool IsFree = false;
    bool Claimed = false;
    Platform::Nullable<RewardModel> Reward;
    // The player's own grant of this reward, which claiming names.
    std::optional<int> UserStarPassRewardId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &StarPassSeasonLevelRewardModel::Id),
            Field("IsFree", &StarPassSeasonLevelRewardModel::IsFree),
            Field("Claimed", &StarPassSeasonLevelRewardModel::Claimed),
            Field("Reward", &StarPassSeasonLevelRewardModel::Reward),
            Field("UserStarPassRewardId", &StarPassSeasonLevelRewardModel::UserStarPassRewardId),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
