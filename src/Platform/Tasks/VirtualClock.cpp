#include "Platform/Tasks/VirtualClock.h"

#include "Platform/Core/Exceptions.h"

namespace Platform
{

void VirtualClock::Advance(TimeSpan amount)
{
    if (amount < TimeSpan::Zero())
        throw ArgumentOutOfRangeException("A clock cannot go back. (Parameter 'amount')");
    auto now = Now();
    _ticks.store((now + amount).Ticks(), std::memory_order_release);
}

} // namespace Platform
