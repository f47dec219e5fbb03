/*
 * Answers the server's time as the system's UTC time plus two offsets, one that is replaced and
 * one that accumulates, and keeps the hard-update moment beside them. Every method takes the same
 * mutex around these fields, so a reader sees a change either whole or not at all.
 */
#include "ServerClock.h"

#include <chrono>

#include "Platform/Core/DateTime.h"

namespace DevServer
{

Platform::DateTimeOffset ServerClock::UtcNow() const
{
    auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    auto now = Platform::DateTimeOffset::FromUnixTimeMilliseconds(sinceEpoch.count());
    std::lock_guard lock(_mutex);
    return now + _skew + _forward;
}

void ServerClock::SetSkew(Platform::TimeSpan skew)
{
    std::lock_guard lock(_mutex);
    _skew = skew;
}

void ServerClock::FastForward(Platform::TimeSpan amount)
{
    std::lock_guard lock(_mutex);
    // Adds up where SetSkew replaces: two calls of one hour leave the clock two hours ahead.
    _forward = _forward + amount;
}

Platform::DateTimeOffset ServerClock::LastHardUpdate() const
{
    std::lock_guard lock(_mutex);
    return _lastHardUpdate;
}

void ServerClock::SetLastHardUpdate(Platform::DateTimeOffset moment)
{
    std::lock_guard lock(_mutex);
    _lastHardUpdate = moment;
}

void ServerClock::Reset()
{
    std::lock_guard lock(_mutex);
    _skew = Platform::TimeSpan();
    _forward = Platform::TimeSpan();
    _lastHardUpdate = DefaultLastHardUpdate();
}

} // namespace DevServer
