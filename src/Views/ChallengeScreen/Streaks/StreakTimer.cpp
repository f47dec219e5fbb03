/*
 * Turns the time left until `FinishDate` into label text: the hours, minutes and seconds are each
 * padded by their own number format and then put into `timerFormat`.
 */
#include "Views/ChallengeScreen/Streaks/StreakTimer.h"

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Platform/Text/Formatter.h"

#include <algorithm>
#include <cstdlib>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// Each '0' in the format is a digit place and other characters are copied. With "00", 7 gives
// "07", -5 gives "-05", and 123 gives "123", as the first place takes "12". A format without '0'
// gets the number appended.
std::string StreakTimer::FormatNumber(int value, const std::string& format)
{
    const size_t placeholders = static_cast<size_t>(std::count(format.begin(), format.end(), '0'));
    // Widened first, because the absolute value of the smallest int does not fit an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (placeholders == 0)
        return format + (value < 0 ? "-" : "") + digits;
    if (digits.size() < placeholders)
        digits.insert(0, placeholders - digits.size(), '0');
    // The digits that do not fit go with the first placeholder.
    const size_t extra = digits.size() - placeholders;
    std::string text;
    size_t next = 0;
    bool first = true;
    for (char c : format)
    {
        if (c != '0')
        {
            text += c;
            continue;
        }
        if (first)
        {
            if (value < 0)
                text += '-';
            text.append(digits, 0, extra + 1);
            next = extra + 1;
            first = false;
        }
        else
        {
            text += digits[next++];
        }
    }
    return text;
}

std::string StreakTimer::Text(Platform::TimeSpan remaining) const
{
    return Platform::Text::Format(timerFormat, FormatNumber(remaining.Hours(), hoursFormat),
                                  FormatNumber(remaining.Minutes(), minutesFormat),
                                  FormatNumber(remaining.Seconds(), secondsFormat));
}

void StreakTimer::ApplyFormat(Platform::TimeSpan remaining)
{
    if (auto* label = timerText.Get())
        label->SetText(Text(remaining));
}

void StreakTimer::SetFormat(std::string format)
{
    timerFormat = std::move(format);
    // Without a time source the finish date stands in for now, so the time left is zero. The label
    // is redrawn at once in the new format.
    const Platform::DateTime now = TimeSync ? TimeSync->TimeUtcNow() : FinishDate;
    ApplyFormat(FinishDate - now);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
