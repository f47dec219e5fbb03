#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <memory>
#include <optional>

namespace Drapo::Api::Rewards
{

// The player's challenge streaks as the server last sent them, the reward of each level, and
// whether the streak was already seen broken (the device's stored "StreakIsBroken"). The time-out
// and the time left read the device's own clock. Main thread only.
class IStreaksService
{
public:
    virtual ~IStreaksService() = default;

    // Null until the server has sent the player's streaks.
    virtual std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> LocalUserStreak() const = 0;
    // True unless the stored flag says the streak was alive at the last check (0).
    virtual bool CachedBrokenStatus() const = 0;
    // The current streak's break moment is not after now; false without a streak or a break
    // moment.
    virtual bool CurrentStreakTimedOut() const = 0;
    // The time to the current streak's break; none without one, or once it has timed out.
    virtual std::optional<Platform::TimeSpan> CurrentStreakTimeLeft() const = 0;
    // Raised at every update of the local streak (also one that keeps the held record).
    virtual Platform::Rx::Observable<Platform::Unit> OnStreaksUpdated() const = 0;
    // Stores the current time-out state as the broken flag (1 timed out, 0 alive).
    virtual void CacheBrokenStatus() = 0;
    // The record already held changes nothing and raises nothing; null keeps the held record and
    // raises the update.
    virtual void UpdateLocalStreak(std::shared_ptr<const Shared::Models::Rewards::Responses::UserStreakModel> streak) = 0;
    // The reward the streak table gives the level, or null.
    virtual std::shared_ptr<const Shared::Models::Rewards::Responses::RewardModel> GetRewardForLevel(int level) const = 0;
};

} // namespace Drapo::Api::Rewards
