#pragma once

#include "Api/Rewards/StreakOpenPlace.h"

#include <optional>

namespace Drapo::Api::Rewards
{

// What the streaks dialog opens with: where it was opened, the streak reward the player may
// claim, the challenge that moved the streak, and whether the streak was just updated.
struct StreaksDialogModel
{
    Rewards::StreakOpenPlace StreakOpenPlace = Rewards::StreakOpenPlace::Submit;
    std::optional<int> RewardId;
    int ChallengeId = 0;
    bool StreakUpdated = false;
};

} // namespace Drapo::Api::Rewards
