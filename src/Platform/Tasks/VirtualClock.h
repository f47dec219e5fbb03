#pragma once

#include <atomic>
#include <cstdint>

#include "Platform/Tasks/IClock.h"

namespace Platform
{

// A clock that moves only when told to: tests advance it by hand, frame by frame. Reading it is
// thread-safe; advancing it is done by the thread that drives the frames.
class VirtualClock final : public IClock
{
public:
    explicit VirtualClock(TimeSpan start = TimeSpan::Zero()) : _ticks(start.Ticks()) {}

    TimeSpan Now() const override { return TimeSpan::FromTicks(_ticks.load(std::memory_order_acquire)); }
    // Moves the clock forward; a negative amount throws ArgumentOutOfRangeException (the clock is
    // monotonic).
    void Advance(TimeSpan amount);

private:
    std::atomic<int64_t> _ticks;
};

} // namespace Platform
