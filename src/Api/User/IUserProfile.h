#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/LevelUpdateEvent.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserRewardModel.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Rx/Observable.h"

#include <vector>

namespace Drapo::ApplicationLayer::UserServices
{

// A change of the player's closet value as its caller reports it.
struct ClosetValueChange
{
    int Previous = 0;
    int Current = 0;
};

// A level the player reached, with the rewards the server granted for it.
struct LevelChange
{
    int Level = 0;
    Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::UserRewardModel>> Rewards;
};

// The player's progress: the closet value (the wardrobe's worth, from which the level follows)
// and the level. Events are raised synchronously, inside the call that causes them. Main thread
// only.
class IUserProfile
{
public:
    virtual ~IUserProfile() = default;

    // Raised by `SetClosetValue` when asked to notify.
    virtual Platform::Rx::Observable<ClosetValueChange> CurrentClosetValueChanged() const = 0;
    // Raised by `IncreaseLevel`.
    virtual Platform::Rx::Observable<LevelChange> LevelChanged() const = 0;
    virtual int ClosetValue() const = 0;
    // The level of the player's details; 1 while there are none.
    virtual int Level() const = 0;
    // Adds to the closet value without an event.
    virtual void AddClosetValue(int value) = 0;
    // Replaces the closet value; with `notify`, raises (previous, closetValue) with the caller's
    // previous value, whatever was held.
    virtual void SetClosetValue(int previous, int closetValue, bool notify) = 0;
    // Moves the details to the event's `To` level and raises `LevelChanged`. Needs the details
    // (InvalidOperationException without them).
    virtual void IncreaseLevel(const Shared::Models::Rewards::Responses::LevelUpdateEvent& levelEvent) = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
