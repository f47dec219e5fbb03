#pragma once

namespace Framework::Timers
{

// The sheet's keys of the time texts. The eight unit patterns are plural patterns with the
// parameter "value"; "Time/DayHourTimer" is a format with the days as {0} and the hours as {1}.
class TimeLocalizationConstants
{
public:
    static constexpr const char* DayLeft = "Time/DayLeft";
    static constexpr const char* HourLeft = "Time/HourLeft";
    static constexpr const char* MinuteLeft = "Time/MinuteLeft";
    static constexpr const char* SecondLeft = "Time/SecondLeft";
    static constexpr const char* DayPlural = "Time/DayPlural";
    static constexpr const char* HourPlural = "Time/HourPlural";
    static constexpr const char* MinutePlural = "Time/MinutePlural";
    static constexpr const char* SecondPlural = "Time/SecondPlural";
    static constexpr const char* DayHourTimer = "Time/DayHourTimer";
};

} // namespace Framework::Timers
