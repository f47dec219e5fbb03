#pragma once

#include "Platform/Core/TimeSpan.h"

#include <string>

namespace Framework::Timers
{

// The texts of a remaining time, given in seconds and split into days, hours (0-23), minutes and
// seconds. The card, inactive-card and voting texts clamp the time to 0 .. 1 000 000 s first; the
// others take it as it is. Main thread only.
class ITimeConvertorService
{
public:
    virtual ~ITimeConvertorService() = default;

    // The largest non-zero unit with its "...Left" pattern (seconds, also at 0).
    virtual std::string ConvertTimeForCards(double seconds) = 0;
    // The largest non-zero unit with its "...Plural" pattern (seconds, also at 0).
    virtual std::string ConvertTimeForInactiveCards(double seconds) = 0;
    // The included non-zero units' "...Plural" texts joined by blanks, the seconds whenever they are
    // included; empty when nothing is included.
    virtual std::string ConvertTimeForVoting(double seconds, bool includeSeconds, bool includeMinutes,
                                             bool includeHours, bool includeDays) = 0;
    // The days' "Time/DayLeft" text when there are days, then ", " and the time as "hh:mm:ss" of
    // the included fields (hours and minutes when non-zero; minutes also whenever hours are shown).
    virtual std::string ConvertTimeForBank(double seconds, bool includeSeconds, bool includeMinutes,
                                           bool includeHours, bool includeDays) = 0;
    // The included fields of "hh:mm:ss" (days dropped).
    virtual std::string ConvertTimeForDailyReward(double seconds, bool includeSeconds, bool includeMinutes,
                                                  bool includeHours) = 0;
    virtual Platform::TimeSpan GetTimeForBank(double seconds) = 0;
    // "hh:mm:ss" (days dropped).
    virtual std::string ConvertTimeForStreaks(double seconds) = 0;
    // The cached unit pattern `key` (one of the eight of TimeLocalizationConstants) in its plural
    // form for `amount`, with "{value}" replaced by it. Another key throws KeyNotFoundException.
    virtual std::string GetPluralLocalizationTime(int amount, const std::string& key) = 0;
};

} // namespace Framework::Timers
