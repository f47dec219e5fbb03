/*
 * Decides whether one streak rule gives its reward at a given level. The rule's own level always
 * does and lower ones never do; higher ones are judged by their distance from it, repeat before
 * skip.
 */
#include "Drapo/Shared/Models/Rewards/Responses/StreakRewardModel.h"

#include <cstdint>

namespace Drapo::Shared::Models::Rewards::Responses
{

namespace
{
// The levels are taken 64 bits wide, so that no difference of two 32-bit levels overflows.
int64_t Remainder(int64_t levels, int interval)
{
    return interval == 0 ? levels : levels % interval;
}
} // namespace

bool StreakRewardModel::RewardsLevel(const IStreakReward& reward, int currentStreak)
{
    const int level = reward.GetStreakLevel();
    if (level == currentStreak)
        return true;
    if (level > currentStreak)
        return false;
    const std::optional<int> repeat = reward.GetRepeatLevelsInterval();
    if (!repeat)
        return false;
    // With level 3, repeat 2 and skip 4, streak 5 is 2 levels on and rewarded; streak 7 is 4 on
    // and skipped.
    const int64_t levels = int64_t{currentStreak} - level;
    if (Remainder(levels, *repeat) != 0)
        return false;
    const std::optional<int> skip = reward.GetSkipRepeatLevelsInterval();
    return !(skip && Remainder(levels, *skip) == 0);
}

} // namespace Drapo::Shared::Models::Rewards::Responses
