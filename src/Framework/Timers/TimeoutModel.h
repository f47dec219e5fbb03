#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

#include <functional>
#include <utility>

namespace Framework::Timers
{

// One countdown of a timeout label: from `StartTime` (the server clock's now when the caller made
// it) to `EndTime`, and what runs at the end (may be empty).
class TimeoutModel
{
public:
    TimeoutModel(Platform::DateTime startTime, Platform::DateTime endTime, std::function<void()> onCompletion)
        : StartTime(startTime), EndTime(endTime), OnCompletion(std::move(onCompletion))
    {
    }

    Platform::DateTime StartTime;
    Platform::DateTime EndTime;
    std::function<void()> OnCompletion;

    Platform::TimeSpan TimeSpan() const { return EndTime - StartTime; }
};

} // namespace Framework::Timers
