#pragma once

#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Platform/Rx/ReactiveProperty.h"
#include "Platform/Rx/Subject.h"

namespace Support::Fakes
{

// The daily bonus's notifier: not available until the test sets `available`; focus changes and
// gift lists are counted. `RaiseTimeReset` raises `TimeReset`; `timeToClaim` is what
// `TimeToClaimDailyBonus` answers.
class FakeDailyBonusScheduler : public Drapo::Api::DailyBonus::IDailyBonusScheduler
{
public:
    void FocusHasChanged(bool) override { ++focusChanges; }
    void UpdateModel(const Platform::Nullable<std::vector<Drapo::Shared::Models::Rewards::Responses::GiftResponse>>&) override
    {
        ++modelUpdates;
    }
    Platform::Rx::Observable<bool> DailyAvailability() const override { return available.AsObservable(); }
    bool CurrentDailyAvailability() const override { return available.Value(); }
    void SetDailyAvailability(bool value) override { available.SetValue(value); }
    Platform::Rx::Observable<Platform::Unit> TimeReset() const override { return timeReset.AsObservable(); }
    Platform::DateTime TimeToClaimDailyBonus() const override { return timeToClaim; }

    void RaiseTimeReset() { timeReset.OnNext(Platform::Unit{}); }

    Platform::Rx::ReactiveProperty<bool> available{false};
    Platform::Rx::Subject<Platform::Unit> timeReset;
    Platform::DateTime timeToClaim = Platform::DateTime::MinValue();
    int focusChanges = 0;
    int modelUpdates = 0;
};

} // namespace Support::Fakes
