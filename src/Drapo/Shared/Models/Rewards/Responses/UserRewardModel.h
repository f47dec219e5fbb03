#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardType.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// A reward granted to the player.
struct UserRewardModel final
{
    // The grant, named when claiming it.
    int Id = 0;
    bool Claimed = false;
    Platform::Nullable<RewardModel> Reward;
    // What the reward was granted for.
    UserRewardType Type = {};

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &UserRewardModel::Id),
            Field("Claimed", &UserRewardModel::Claimed),
            Field("Reward", &UserRewardModel::Reward),
            Field("Type", &UserRewardModel::Type),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
