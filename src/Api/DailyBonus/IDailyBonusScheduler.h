#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <vector>

namespace Drapo::Api::DailyBonus
{

// Whether the daily gift can be claimed now, and when it next can: the gift list's first claim
// moment decides, and a countdown on the server clock marks the gift claimable when that moment
// comes. After every `UpdateModel` either the gift is claimable and no claim moment is pending
// (`TimeToClaimDailyBonus` is the minimum date-time), or it is not and the countdown runs toward
// `TimeToClaimDailyBonus`. Main thread only.
class IDailyBonusScheduler
{
public:
    virtual ~IDailyBonusScheduler() = default;

    // Takes a gift list (the start-up reply's, a claim's) and schedules the next availability;
    // raises `TimeReset` every time. A list without any claim moment leaves the gift not
    // claimable with nothing pending.
    virtual void UpdateModel(const Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::GiftResponse>>& gifts) = 0;
    // Whether the daily gift can be claimed now: the current value at subscription, then every
    // change.
    virtual Platform::Rx::Observable<bool> DailyAvailability() const = 0;
    virtual bool CurrentDailyAvailability() const = 0;
    virtual void SetDailyAvailability(bool available) = 0;
    // Raised at the end of every `UpdateModel`.
    virtual Platform::Rx::Observable<Platform::Unit> TimeReset() const = 0;
    // The UTC moment the gift next becomes claimable; the minimum date-time when none is pending.
    virtual Platform::DateTime TimeToClaimDailyBonus() const = 0;
    // A focus gain measures the remaining time anew on the server clock (a moment that passed in
    // the background makes the gift claimable at the countdown's first tick); a loss does nothing.
    virtual void FocusHasChanged(bool hasFocus) = 0;
};

} // namespace Drapo::Api::DailyBonus
