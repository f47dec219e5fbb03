#pragma once

#include "Api/DailyBonus/IDailyBonusClaimingService.h"
#include "Api/DailyBonus/IDailyBonusScheduler.h"
#include "Api/DailyBonus/IDailyBonusService.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Core/SchedulerEvent.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Timers/ITimeConvertorService.h"
#include "Platform/DI/Injection.h"
#include "Presenters/Bank/DailyGift/IDailyGiftView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::Bank::DailyGift
{

// The daily gift button's logic. Each refresh picks the look by the scheduler's availability:
// claimable, the claim look; else the counter look with a countdown of its own on the server
// clock toward the scheduler's claim moment, which ticks the time left as "hh:mm:ss" (hours of
// the day) every second and turns to the claim look at its end. It refreshes at its start (the
// first gift list), on every gift list, on the scheduler's reset, when the view is enabled again
// and when focus comes back. A tap opens the dialog only with a gift list and while the gift is
// claimable. A completed claim turns the button to the counter look and the availability off,
// unless the scheduler holds no claim moment (a reply claimable again at once), where that would
// leave a claim look that ignores taps. Main thread only.
class DailyGiftPresenter final : public ::Framework::Core::Presenters::BasePresenter<IDailyGiftView>
{
public:
    using Inject = Platform::DI::Constructor<
        std::shared_ptr<::Framework::Device::IVibrationService>, IDailyGiftView*,
        std::shared_ptr<Api::DailyBonus::IDailyBonusService>, std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler>,
        std::shared_ptr<::Framework::Timers::ITimeConvertorService>,
        std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>,
        std::shared_ptr<Api::DailyBonus::IDailyBonusClaimingService>>;

    DailyGiftPresenter(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService, IDailyGiftView* view,
                       std::shared_ptr<Api::DailyBonus::IDailyBonusService> dailyBonusService,
                       std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
                       std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertorService,
                       std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                       std::shared_ptr<Api::DailyBonus::IDailyBonusClaimingService> claimingService);

    void OnStart() override;
    void OnDestroy() override;

    void OnViewEnabled();
    void OnFocusChanged(bool hasFocus);
    void OnDailyGiftClick();

private:
    void SetStateForView();
    void OnClaim();

    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<Api::DailyBonus::IDailyBonusService> _dailyBonusService;
    std::shared_ptr<Api::DailyBonus::IDailyBonusClaimingService> _claimingService;
    std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> _dailyBonusScheduler;
    std::shared_ptr<::Framework::Timers::ITimeConvertorService> _timeConvertorService;
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    // The countdown is this presenter's own field: it ends with the presenter.
    std::unique_ptr<::Framework::Core::SchedulerEvent> _schedulerEvent;
    Api::DailyBonus::IDailyBonusService::GiftList _rewardModel;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank::DailyGift
