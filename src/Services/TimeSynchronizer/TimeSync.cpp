/*
 * Serves UTC time either from the device clock or from a stored server time that a ticker
 * advances. Gaining focus, or a direct call, runs the validation: it stores the server's answer,
 * measures the gap and, when that is too wide, starts the ticker and calls the registered handler.
 */
#include "Services/TimeSynchronizer/TimeSync.h"

#include "Platform/Engine/WallClock.h"
#include "Platform/Rx/Timers.h"

#include <cstdlib>

namespace Drapo::ApplicationLayer::TimeSynchronizer
{
namespace
{
const Platform::TimeSpan Threshold = Platform::TimeSpan::FromSeconds(10);
const Platform::TimeSpan Tick = Platform::TimeSpan::FromSeconds(1);
} // namespace

TimeSync::TimeSync(std::shared_ptr<Shared::IServerTime> server) : _server(std::move(server)) {}

TimeSync::~TimeSync()
{
    // The ticker's callback holds a raw `this`, so the subscription has to end before the members
    // do.
    Dispose();
}

Platform::DateTime TimeSync::TimeUtcNow() const
{
    return _offClock ? _ownTime : Platform::Engine::WallClock::UtcNow();
}

void TimeSync::Dispose()
{
    _ticker.Dispose();
    _ticker = {};
}

Platform::Task<bool> TimeSync::CheckForUserTimeCheat()
{
    auto reply = co_await _server->GetUtcTime();
    _ownTime = reply.UtcTime.UtcDateTime();
    const auto difference = _ownTime.Ticks() - Platform::Engine::WallClock::UtcNow().Ticks();
    // Compared by magnitude: a device clock 11 s behind is off just like one 11 s ahead.
    co_return std::llabs(difference) > Threshold.Ticks();
}

Platform::Task<> TimeSync::ValidateAndSetTime()
{
    const bool offClock = co_await CheckForUserTimeCheat();
    _offClock = offClock;
    if (!_offClock)
        co_return;
    RunUpdateTime();
    if (_playerHasCheat)
        _playerHasCheat();
}

void TimeSync::RunUpdateTime()
{
    Dispose();
    _ticker = Platform::Rx::Interval(Tick).Subscribe([this](const std::int64_t&) { _ownTime += Tick; });
}

Platform::Task<> TimeSync::FocusHasChanged(bool hasFocus)
{
    Dispose();
    if (hasFocus)
        co_await ValidateAndSetTime();
}

} // namespace Drapo::ApplicationLayer::TimeSynchronizer
