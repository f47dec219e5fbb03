/*
 * Measures the time since construction on the steady clock in 100-nanosecond ticks, dropping any
 * remainder: 1.5 s gives 15,000,000.
 */
#include "Platform/Tasks/RealClock.h"

namespace Platform
{

RealClock::RealClock() : _origin(std::chrono::steady_clock::now()) {}

TimeSpan RealClock::Now() const
{
    auto elapsed = std::chrono::steady_clock::now() - _origin;
    return TimeSpan::FromTicks(
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(elapsed)
            .count());
}

} // namespace Platform
