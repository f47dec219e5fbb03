#pragma once

namespace Drapo::Api::DailyBonus
{

// The daily bonus's notifier: on a focus gain it restarts its timer. Main thread only.
class IDailyBonusScheduler
{
public:
    virtual ~IDailyBonusScheduler() = default;

    virtual void FocusHasChanged(bool hasFocus) = 0;
};

} // namespace Drapo::Api::DailyBonus
