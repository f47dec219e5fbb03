#pragma once

#include "Api/User/IUserProfile.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Rx/Observable.h"

#include <vector>

namespace Drapo::ApplicationLayer::Levels
{

// The levels the player reached and has not collected yet, shown one at a time: `LevelUp` asks
// the application to show and claim the earliest pending level, and no other is raised until the
// level-up dialog removes it (`RemoveClaimedReward`), whereupon the next one is raised at once.
// The queue lives in memory only. Main thread only.
class ILevelUpService
{
public:
    virtual ~ILevelUpService() = default;

    // While set, the automatic show (`TryAutoLevelUp`) does nothing; false at start.
    virtual bool SuppressAutoLevelUp() const = 0;
    virtual void SetSuppressAutoLevelUp(bool value) = 0;
    // The level to show, with its rewards.
    virtual Platform::Rx::Observable<UserServices::LevelChange> LevelUp() const = 0;
    virtual void TryAutoLevelUp() = 0;
    // Raises the earliest pending level unless one is open already; ignores the suppression.
    virtual void TryShowLevelUp() = 0;
    // The dialog of the level closed (claimed or not): the level leaves the queue, the next one is
    // raised, and progress saving may be offered.
    virtual void RemoveClaimedReward(int level) = 0;
    // Queues a reached level; a level already pending keeps its first entry.
    virtual void AddNewLevel(
        int level, Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>> rewards) = 0;
};

} // namespace Drapo::ApplicationLayer::Levels
