#pragma once

#include "Platform/Core/DateTime.h"

namespace Drapo::Challenges::Timers
{

// The countdown to the end of the selected challenge's submissions, as its presenter drives it.
class IChallengeNotificationTimerView
{
public:
    virtual ~IChallengeNotificationTimerView() = default;

    // Counts down from `startTime` to `endTime` (server clock, UTC), with nothing run at the end.
    virtual void SetupTimer(Platform::DateTime startTime, Platform::DateTime endTime) = 0;
};

} // namespace Drapo::Challenges::Timers
