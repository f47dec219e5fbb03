/*
 * Links a reward to a level under an id of its own, with a flag for rewards that are no longer
 * given.
 */
#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// A reward for reaching a level.
struct LevelRewardModel final
{
    int Id = 0;
    // Kept apart from `Reward`: setting one does not update the other, so whoever fills the record
    // must keep them in step.
    int RewardId = 0;
    // The reward is no longer given.
    bool Obsolete = false;
    Platform::Nullable<RewardModel> Reward;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &LevelRewardModel::Id),
            Field("RewardId", &LevelRewardModel::RewardId),
            Field("Obsolete", &LevelRewardModel::Obsolete),
            Field("Reward", &LevelRewardModel::Reward),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
