/*
 * Turns a gift list into an availability flag and, when the gift is still ahead, a countdown.
 * UpdateModel picks the claim moment and StartNotifierTimer counts toward it; FocusHasChanged
 * starts that count afresh. They share `_timeToClaimDailyBonus`, where MinValue means that no
 * moment is pending.
 */
#include "Services/DailyBonus/DailyBonusSchedulerAPI.h"

#include "Platform/Engine/WallClock.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::DailyBonus
{

DailyBonusSchedulerAPI::DailyBonusSchedulerAPI(std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> timeSync)
    : _timeSync(std::move(timeSync))
{
}

void DailyBonusSchedulerAPI::UpdateModel(
    const Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::GiftResponse>>& gifts)
{
    const Shared::Models::Rewards::Responses::GiftResponse* gift = nullptr;
    if (!gifts.IsNull())
    {
        const auto& list = gifts.Get();
        auto found = std::find_if(list.begin(), list.end(), [](const auto& g) { return g.AvailableOn().has_value(); });
        if (found != list.end())
            gift = &*found;
    }
    // Cleared before the list is judged, so a moment from an earlier list can't restart a
    // countdown on the next focus.
    _timeToClaimDailyBonus = Platform::DateTime::MinValue();
    if (!gift)
    {
        // Nothing says when the gift can be claimed: not claimable, and nothing to count toward.
        _schedulerEvent.reset();
        _dailyAvailability.SetValue(false);
    }
    else
    {
        const Platform::DateTime moment = gift->AvailableOn()->UtcDateTime();
        const bool claimable = moment <= Platform::Engine::WallClock::UtcNow();
        _dailyAvailability.SetValue(claimable);
        if (!claimable)
        {
            _timeToClaimDailyBonus = moment;
            StartNotifierTimer();
        }
    }
    // Raised last, so a listener that reads the availability and the claim moment finds both
    // already settled.
    _timeReset.OnNext(Platform::Unit{});
}

void DailyBonusSchedulerAPI::FocusHasChanged(bool hasFocus)
{
    // Regained focus rebuilds the countdown from the current synchronised time.
    if (hasFocus)
        StartNotifierTimer();
}

void DailyBonusSchedulerAPI::StartNotifierTimer()
{
    if (_timeToClaimDailyBonus == Platform::DateTime::MinValue())
        return;
    _schedulerEvent.reset();
    // The countdown is the scheduler's own field: destroying either ends it, so `this` outlives it.
    _schedulerEvent = std::make_unique<Framework::Core::SchedulerEvent>(
        _timeToClaimDailyBonus, _timeSync->TimeUtcNow(), [this] { _dailyAvailability.SetValue(true); }, nullptr,
        1.0f, _timeSync);
    _schedulerEvent->Schedule();
}

} // namespace Drapo::ApplicationLayer::DailyBonus
