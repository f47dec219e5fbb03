/*
 * Keeps the daily gift button's look in step with the scheduler. Gift lists, scheduler resets,
 * view enabling and returning focus all lead to `SetStateForView`, which rebuilds the look and the
 * countdown from scratch instead of adjusting them. Taps and completed claims ask the scheduler
 * again rather than rely on the look on screen. The subscriptions are tied to the presenter, and
 * the countdown is a field that is dropped at its end.
 */
#include "Presenters/Bank/DailyGift/DailyGiftPresenter.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::Bank::DailyGift
{

DailyGiftPresenter::DailyGiftPresenter(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                                       IDailyGiftView* view,
                                       std::shared_ptr<Api::DailyBonus::IDailyBonusService> dailyBonusService,
                                       std::shared_ptr<Api::DailyBonus::IDailyBonusScheduler> dailyBonusScheduler,
                                       std::shared_ptr<::Framework::Timers::ITimeConvertorService> timeConvertorService,
                                       std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                                       std::shared_ptr<Api::DailyBonus::IDailyBonusClaimingService> claimingService)
    : BasePresenter(view), _vibrationService(std::move(vibrationService)),
      _dailyBonusService(std::move(dailyBonusService)), _claimingService(std::move(claimingService)),
      _dailyBonusScheduler(std::move(dailyBonusScheduler)), _timeConvertorService(std::move(timeConvertorService)),
      _timeSync(std::move(timeSync))
{
}

void DailyGiftPresenter::OnStart()
{
    _claimingService->OnClaimComplete().Subscribe([this](const Platform::Unit&) { OnClaim(); }).AddTo(*this);
    _dailyBonusService->DailyGift()
        .Subscribe(
            [this](const Api::DailyBonus::IDailyBonusService::GiftList& gifts)
            {
                _rewardModel = gifts;
                SetStateForView();
            })
        .AddTo(*this);
    _dailyBonusScheduler->TimeReset().Subscribe([this](const Platform::Unit&) { SetStateForView(); }).AddTo(*this);
}

void DailyGiftPresenter::OnDestroy()
{
    // Dropping the countdown here stops its calls to the view without waiting for the presenter's
    // destructor.
    _schedulerEvent.reset();
}

void DailyGiftPresenter::OnViewEnabled()
{
    SetStateForView();
}

void DailyGiftPresenter::OnFocusChanged(bool hasFocus)
{
    // Losing focus changes nothing; only its return refreshes, with the time left computed anew
    // from the current server time.
    if (hasFocus)
        SetStateForView();
}

void DailyGiftPresenter::SetStateForView()
{
    // Without this check a late call could build a new countdown after `OnDestroy` has dropped the
    // last one.
    if (HasEnded())
        return;
    // The old countdown goes before either branch: otherwise its ticks could go on under the claim
    // look, or two countdowns could run for a moment.
    _schedulerEvent.reset();
    if (_dailyBonusScheduler->CurrentDailyAvailability())
    {
        View->SetClaimViewState();
        return;
    }
    View->SetCounterViewState();
    // The callbacks capture the view and the convertor directly and not the presenter. The end
    // callback only changes the look; it does not touch the scheduler's availability.
    IDailyGiftView* view = View;
    auto convertor = _timeConvertorService;
    // The countdown is this presenter's field, so the view and the services outlive its calls.
    _schedulerEvent = std::make_unique<::Framework::Core::SchedulerEvent>(
        _dailyBonusScheduler->TimeToClaimDailyBonus(), _timeSync->TimeUtcNow(), [view] { view->SetClaimViewState(); },
        [view, convertor](std::int64_t seconds)
        { view->Tick(convertor->ConvertTimeForDailyReward(static_cast<double>(seconds), true, true, true)); },
        1.0f, _timeSync);
    _schedulerEvent->Schedule();
}

void DailyGiftPresenter::OnDailyGiftClick()
{
    // The availability is asked at the tap, so a claim look that the scheduler does not back opens
    // nothing. The same holds before the first gift list, and in both cases there is no vibration
    // either.
    if (!_rewardModel || !_dailyBonusScheduler->CurrentDailyAvailability())
        return;
    _vibrationService->LightTouch();
    View->ShowDailyRewardDialog(_rewardModel);
}

void DailyGiftPresenter::OnClaim()
{
    // The counter look comes first on both paths; in the branch below, the refresh then replaces
    // it if the gift is claimable.
    View->SetCounterViewState();
    // A reply that is claimable at once leaves no moment to count toward: turning the availability
    // off then would leave the gift unclaimable until the next gift list. The refresh of the claim's
    // reset has shown the right look for it already.
    if (_dailyBonusScheduler->TimeToClaimDailyBonus() == Platform::DateTime::MinValue())
    {
        SetStateForView();
        return;
    }
    // Reached only with a real claim moment to count toward. No countdown is built here:
    // `SetStateForView` is the one place that does it.
    _dailyBonusScheduler->SetDailyAvailability(false);
}

} // namespace Drapo::PresentationLayer::Presenters::Bank::DailyGift
