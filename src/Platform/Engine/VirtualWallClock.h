#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Tasks/IClock.h"

#include <memory>
#include <mutex>

namespace Platform::Engine
{

// A device clock for tests: it starts at a given UTC date-time and moves on with a frame clock
// (the virtual clock a test steps), so device time and game time stay in step; it may also be set
// or moved by hand, as a player changing the device's date would. Local time is UTC moved by the
// local time zone (Core's, replaceable). Safe on any thread.
class VirtualWallClock final : public IWallClock
{
public:
    // Without a frame clock the date-time moves only when set or advanced.
    explicit VirtualWallClock(DateTime utcStart, std::shared_ptr<const IClock> follows = nullptr);

    DateTime UtcNow() const override;
    DateTime Now() const override;

    void SetUtcNow(DateTime utc);
    // Moves the date-time by `amount` (backwards for a negative one).
    void Advance(TimeSpan amount);

private:
    TimeSpan FollowedNow() const;

    mutable std::mutex _mutex;
    std::shared_ptr<const IClock> _follows;
    DateTime _utcAtMark;
    TimeSpan _followedAtMark;
};

} // namespace Platform::Engine
