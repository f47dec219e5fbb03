#pragma once

#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Platform/Rx/ReactiveProperty.h"

namespace Support::Fakes
{

// The daily bonus's notifier: not available until the test sets `available`; focus changes and
// gift lists are counted.
class FakeDailyBonusScheduler : public Drapo::Api::DailyBonus::IDailyBonusScheduler
{
public:
    void FocusHasChanged(bool) override { ++focusChanges; }
    void UpdateModel(const std::vector<Drapo::Shared::Models::Rewards::Responses::GiftResponse>&) override
    {
        ++modelUpdates;
    }
    Platform::Rx::Observable<bool> DailyAvailability() const override { return available.AsObservable(); }

    Platform::Rx::ReactiveProperty<bool> available{false};
    int focusChanges = 0;
    int modelUpdates = 0;
};

} // namespace Support::Fakes
