#pragma once

#include <chrono>

#include "Platform/Tasks/IClock.h"

namespace Platform
{

// The process's monotonic clock (steady_clock), counted from the clock's creation.
class RealClock final : public IClock
{
public:
    RealClock();
    TimeSpan Now() const override;

private:
    std::chrono::steady_clock::time_point _origin;
};

} // namespace Platform
