#pragma once

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"

#include <string_view>

namespace Framework::Timers
{

// Moments and spans kept in the engine's stored settings as a decimal count of 100-nanosecond
// ticks (a date-time's since 0001-01-01).
class DateTimeSpanExtension
{
public:
    // The date-time of the stored tick count; tick 0 when the key is missing or its text is not
    // a tick count of a date-time.
    static Platform::DateTime GetDateTimeFromPlayerPrefs(std::string_view key);
    // The span of the stored tick count; 0 when the key is missing or its text is not a number.
    static Platform::TimeSpan GetTimeSpanFromPlayerPrefs(std::string_view key);
};

} // namespace Framework::Timers
