/*
 * Computes the date-time on demand from a pair of marks: a UTC date-time and the followed clock's
 * reading at that moment. Setting replaces both marks under the mutex, so a reader sees a matching
 * pair.
 */
#include "Platform/Engine/VirtualWallClock.h"

namespace Platform::Engine
{

VirtualWallClock::VirtualWallClock(DateTime utcStart, std::shared_ptr<const IClock> follows)
    : _follows(std::move(follows)), _utcAtMark(DateTime::SpecifyKind(utcStart, DateTimeKind::Utc))
{
    _followedAtMark = FollowedNow();
}

TimeSpan VirtualWallClock::FollowedNow() const
{
    return _follows ? _follows->Now() : TimeSpan::Zero();
}

DateTime VirtualWallClock::UtcNow() const
{
    std::lock_guard lock(_mutex);
    return _utcAtMark + (FollowedNow() - _followedAtMark);
}

DateTime VirtualWallClock::Now() const
{
    // Takes no lock itself: UtcNow() locks the mutex, which is not recursive.
    return UtcNow().ToLocalTime();
}

void VirtualWallClock::SetUtcNow(DateTime utc)
{
    std::lock_guard lock(_mutex);
    _utcAtMark = DateTime::SpecifyKind(utc, DateTimeKind::Utc);
    _followedAtMark = FollowedNow();
}

void VirtualWallClock::Advance(TimeSpan amount)
{
    std::lock_guard lock(_mutex);
    // The followed mark stays, so time already elapsed since it still counts.
    _utcAtMark = _utcAtMark + amount;
}

} // namespace Platform::Engine
