#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Platform/Rx/Observable.h"

#include <vector>

namespace Drapo::Api::DailyBonus
{

// The daily bonus's notifier: schedules the next availability from the gift list and, on a focus
// gain, restarts its timer. Main thread only.
class IDailyBonusScheduler
{
public:
    virtual ~IDailyBonusScheduler() = default;

    virtual void FocusHasChanged(bool hasFocus) = 0;
    // Takes the gift list of the start-up reply and schedules the next daily-bonus availability.
    virtual void UpdateModel(const std::vector<Shared::Models::Rewards::Responses::GiftResponse>& gifts) = 0;
    // Whether the daily bonus can be collected now: the current value at subscription, then every
    // change.
    virtual Platform::Rx::Observable<bool> DailyAvailability() const = 0;
};

} // namespace Drapo::Api::DailyBonus
