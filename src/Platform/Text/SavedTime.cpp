#include "Platform/Text/SavedTime.h"

#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/DateTimeFormatter.h"

#include <exception>

namespace Platform::Text
{

namespace
{

// The number written by `count` digits at `at`; -1 when they are not all digits.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::optional<DateTime> ParseSavedTime(std::string_view text)
{
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int day = Digits(text, 0, 2);
    const int month = Digits(text, 3, 2);
    const int year = Digits(text, 6, 4);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    if (day < 0 || month < 0 || year < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    try
    {
        return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
    }
    catch (const std::exception&)
    {
        return std::nullopt; // a day or an hour out of its range
    }
}

std::string FormatSavedTime(const DateTime& value)
{
    return FormatDateTime(value, SavedTimeFormat, CultureInfo::InvariantCulture());
}

} // namespace Platform::Text
