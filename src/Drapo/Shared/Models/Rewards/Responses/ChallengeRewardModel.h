#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// A reward of a challenge, by rating threshold.
struct ChallengeRewardModel final
{
    Platform::Nullable<RewardModel> Reward;
    // The rating a look must reach for this reward.
    double StarsThreshold = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Reward", &ChallengeRewardModel::Reward),
            Field("StarsThreshold", &ChallengeRewardModel::StarsThreshold),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
