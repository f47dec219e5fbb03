#pragma once

#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/ReactiveProperty.h"
#include "Platform/Rx/Subject.h"

#include <memory>

namespace Drapo::ApplicationLayer::DailyBonus
{

// The daily gift's availability. The first gift of a list that carries a claim moment decides:
// claimable when that moment is at or before the device's UTC time (this one comparison reads the
// device clock), else waiting, with a one-second countdown on the server clock that makes the
// gift claimable once the server clock reaches the moment. A list without a claim moment leaves
// the gift not claimable with nothing pending and no countdown. The countdown is disposed only
// when another starts or the scheduler ends. Main thread only.
class DailyBonusSchedulerAPI final : public Api::DailyBonus::IDailyBonusScheduler
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::DailyBonus::IDailyBonusScheduler>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync>>;

    explicit DailyBonusSchedulerAPI(std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> timeSync);

    void UpdateModel(const Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::GiftResponse>>& gifts) override;
    Platform::Rx::Observable<bool> DailyAvailability() const override { return _dailyAvailability.AsObservable(); }
    bool CurrentDailyAvailability() const override { return _dailyAvailability.Value(); }
    void SetDailyAvailability(bool available) override { _dailyAvailability.SetValue(available); }
    Platform::Rx::Observable<Platform::Unit> TimeReset() const override { return _timeReset.AsObservable(); }
    Platform::DateTime TimeToClaimDailyBonus() const override { return _timeToClaimDailyBonus; }
    void FocusHasChanged(bool hasFocus) override;

private:
    // Restarts the countdown toward `_timeToClaimDailyBonus`; nothing when no moment is pending.
    void StartNotifierTimer();

    std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::unique_ptr<Framework::Core::SchedulerEvent> _schedulerEvent;
    Platform::Rx::ReactiveProperty<bool> _dailyAvailability{false};
    Platform::Rx::Subject<Platform::Unit> _timeReset;
    Platform::DateTime _timeToClaimDailyBonus = Platform::DateTime::MinValue();
};

} // namespace Drapo::ApplicationLayer::DailyBonus
