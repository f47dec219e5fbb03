/*
 * Writes dates and durations as text and reads them back. The writers append to a caller's string,
 * and the ToIsoString and ToConstantString functions wrap them with a fresh one. Both date readers
 * share ParseIso, which checks the grammar and field ranges and returns wall-clock ticks with the
 * zone kept apart; each reader then applies the zone in its own way. Durations have a separate
 * reader on the same Scanner. Text that does not fit the grammar or the ranges gives an empty
 * optional.
 */
#include "Platform/Text/IsoDateTime.h"

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Detail/Ascii.h"

namespace Platform::Text
{

namespace
{
// Expects a value of zero or more. Digits are collected in reverse and then written back to front;
// width is a minimum, so 7 at width 2 gives "07" while longer numbers stay whole. The do loop
// makes zero produce one digit.
void AppendDigits(std::string& out, int64_t value, int width)
{
    char buffer[24];
    int length = 0;
    do
    {
        buffer[length++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = length; i < width; ++i)
        out += '0';
    while (length > 0)
        out += buffer[--length];
}

void AppendClock(std::string& out, const DateTime& clock)
{
    AppendDigits(out, clock.Year(), 4);
    out += '-';
    AppendDigits(out, clock.Month(), 2);
    out += '-';
    AppendDigits(out, clock.Day(), 2);
    out += 'T';
    AppendDigits(out, clock.Hour(), 2);
    out += ':';
    AppendDigits(out, clock.Minute(), 2);
    out += ':';
    AppendDigits(out, clock.Second(), 2);
    int fraction = clock.SubSecondTicks();
    if (fraction != 0)
    {
        int digits = 7;
        // Each dropped zero also shortens the field, which keeps the leading zeros right: 50000
        // ticks become 5 with three digits, written ".005". The check for zero above is needed,
        // since zero would never leave this loop.
        while (fraction % 10 == 0)
        {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendDigits(out, fraction, digits);
    }
}

void AppendOffset(std::string& out, TimeSpan offset)
{
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    // The sign is already written, so the parts are taken from the magnitude: -330 minutes gives
    // "-05:30".
    if (minutes < 0)
        minutes = -minutes;
    AppendDigits(out, minutes / 60, 2);
    out += ':';
    AppendDigits(out, minutes % 60, 2);
}

// A cursor over the text with the small readers the grammars need.
struct Scanner
{
    std::string_view Text;
    size_t Pos = 0;

    bool AtEnd() const { return Pos >= Text.size(); }
    // Returning NUL at the end lets the readers test the next character without a bounds check of
    // their own, since NUL is neither a digit nor a character the grammars accept.
    char Peek() const { return AtEnd() ? '\0' : Text[Pos]; }
    bool Accept(char c)
    {
        if (Peek() != c)
            return false;
        ++Pos;
        return true;
    }
    // Exactly `count` digits.
    bool Digits(int count, int& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i)
        {
            // On failure the digits read so far stay consumed. Callers give up at that point, so
            // nothing rewinds the cursor.
            if (!Detail::IsDigitAscii(Peek()))
                return false;
            value = value * 10 + (Text[Pos++] - '0');
        }
        return true;
    }
    // One or more digits, at most `maxDigits`.
    bool Number(int maxDigits, int64_t& value)
    {
        value = 0;
        int count = 0;
        while (Detail::IsDigitAscii(Peek()))
        {
            // One digit too many fails the whole read instead of being left for the next step. The
            // limit also keeps the value far from overflow.
            if (++count > maxDigits)
                return false;
            value = value * 10 + (Text[Pos++] - '0');
        }
        return count > 0;
    }
    // Fraction digits after a point as ticks (seven digits; further digits are cut).
    bool Fraction(int64_t& ticks)
    {
        ticks = 0;
        int count = 0;
        while (Detail::IsDigitAscii(Peek()))
        {
            if (count < 7)
                ticks = ticks * 10 + (Text[Pos] - '0');
            // Digits past the seventh are still counted and consumed, so the cursor ends behind
            // the whole fraction and a caller can tell how long it was.
            ++count;
            ++Pos;
        }
        if (count == 0)
            return false;
        // Scales short fractions up to ticks: ".5" reads as 5 and is multiplied by ten six times,
        // giving 5000000.
        for (int i = count; i < 7; ++i)
            ticks *= 10;
        return true;
    }
};

enum class Zone
{
    None,
    Utc,
    Offset,
};

// The clock ticks are the wall-clock reading as written, with the offset not yet subtracted.
struct ParsedDate
{
    int64_t ClockTicks = 0;
    Zone ZoneKind = Zone::None;
    int64_t OffsetTicks = 0;
};

std::optional<ParsedDate> ParseIso(std::string_view text)
{
    Scanner s{Detail::TrimAscii(text)};
    int year, month, day;
    if (!s.Digits(4, year) || !s.Accept('-') || !s.Digits(2, month) || !s.Accept('-') || !s.Digits(2, day))
        return std::nullopt;
    // The month is checked before DaysInMonth is asked about it, so that call sees only months 1
    // to 12.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        return std::nullopt;
    // These stay zero for a date alone, which therefore means midnight.
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (s.Accept('T') || s.Accept(' '))
    {
        if (!s.Digits(2, hour) || !s.Accept(':') || !s.Digits(2, minute))
            return std::nullopt;
        if (s.Accept(':'))
        {
            if (!s.Digits(2, second))
                return std::nullopt;
            if (s.Accept('.') && !s.Fraction(fraction))
                return std::nullopt;
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
    }
    ParsedDate parsed;
    parsed.ClockTicks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                        minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + fraction;
    // The zone is read whether or not a time came before it, so "2024-05-01Z" is accepted too.
    if (s.Accept('Z') || s.Accept('z'))
    {
        parsed.ZoneKind = Zone::Utc;
    }
    else if (s.Peek() == '+' || s.Peek() == '-')
    {
        bool negative = s.Peek() == '-';
        ++s.Pos;
        int offsetHours, offsetMinutes = 0;
        if (!s.Digits(2, offsetHours))
            return std::nullopt;
        if (s.Accept(':'))
        {
            if (!s.Digits(2, offsetMinutes))
                return std::nullopt;
        }
        else if (Detail::IsDigitAscii(s.Peek()) && !s.Digits(2, offsetMinutes))
        {
            return std::nullopt;
        }
        // Offsets run from -14:00 to +14:00, so "+14:30" is refused although each field alone
        // would pass.
        if (offsetHours > 14 || offsetMinutes > 59 || (offsetHours == 14 && offsetMinutes > 0))
            return std::nullopt;
        parsed.ZoneKind = Zone::Offset;
        parsed.OffsetTicks = (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute) *
                             (negative ? -1 : 1);
    }
    if (!s.AtEnd())
        return std::nullopt;
    return parsed;
}
} // namespace

void AppendIso(std::string& out, const DateTime& value)
{
    AppendClock(out, value);
    switch (value.Kind())
    {
    case DateTimeKind::Utc: out += 'Z'; break;
    case DateTimeKind::Local: AppendOffset(out, LocalOffsetForLocal(value)); break;
    case DateTimeKind::Unspecified: break;
    }
}

void AppendIso(std::string& out, const DateTimeOffset& value)
{
    AppendClock(out, value.ClockDateTime());
    AppendOffset(out, value.Offset());
}

void AppendConstant(std::string& out, TimeSpan value)
{
    int64_t ticks = value.Ticks();
    // The magnitude as unsigned: the minimum value has no positive counterpart.
    uint64_t magnitude = ticks < 0 ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    if (ticks < 0)
        out += '-';
    // Days appear only when there are some: 26 hours split into 1 day and 2 hours, written
    // "1.02:00:00", while 2 hours give "02:00:00".
    uint64_t days = magnitude / TimeSpan::TicksPerDay;
    uint64_t rest = magnitude % TimeSpan::TicksPerDay;
    if (days != 0)
    {
        AppendDigits(out, static_cast<int64_t>(days), 1);
        out += '.';
    }
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerHour), 2);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerMinute % 60), 2);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerSecond % 60), 2);
    uint64_t fraction = rest % TimeSpan::TicksPerSecond;
    if (fraction != 0)
    {
        out += '.';
        // The full seven digits are written here, unlike in AppendClock: half a second becomes
        // ".5000000".
        AppendDigits(out, static_cast<int64_t>(fraction), 7);
    }
}

std::string ToIsoString(const DateTime& value)
{
    std::string out;
    AppendIso(out, value);
    return out;
}

std::string ToIsoString(const DateTimeOffset& value)
{
    std::string out;
    AppendIso(out, value);
    return out;
}

std::string ToConstantString(TimeSpan value)
{
    std::string out;
    AppendConstant(out, value);
    return out;
}

std::optional<DateTime> TryParseIsoDateTime(std::string_view text)
{
    auto parsed = ParseIso(text);
    if (!parsed)
        return std::nullopt;
    switch (parsed->ZoneKind)
    {
    case Zone::None: return DateTime(parsed->ClockTicks, DateTimeKind::Unspecified);
    case Zone::Utc: return DateTime(parsed->ClockTicks, DateTimeKind::Utc);
    case Zone::Offset:
    {
        // UTC is the wall clock minus its offset, so 12:00+02:00 is 10:00 UTC. Near either end of
        // the calendar this can leave the valid range, so it is checked before a DateTime is
        // built.
        int64_t utc = parsed->ClockTicks - parsed->OffsetTicks;
        if (utc < 0 || utc > DateTime::MaxTicks)
            return std::nullopt;
        return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    }
    }
    return std::nullopt;
}

std::optional<DateTimeOffset> TryParseIsoDateTimeOffset(std::string_view text)
{
    auto parsed = ParseIso(text);
    if (!parsed)
        return std::nullopt;
    try
    {
        switch (parsed->ZoneKind)
        {
        case Zone::None: return DateTimeOffset(DateTime(parsed->ClockTicks, DateTimeKind::Unspecified));
        // The clock ticks go in unshifted beside the offset, so the time keeps the reading it had
        // in the text.
        case Zone::Utc: return DateTimeOffset(DateTime(parsed->ClockTicks), TimeSpan::Zero());
        case Zone::Offset: return DateTimeOffset(DateTime(parsed->ClockTicks), TimeSpan(parsed->OffsetTicks));
        }
    }
    catch (const ArgumentException&)
    {
        // The instant falls outside the representable range once the offset is applied.
    }
    return std::nullopt;
}

std::optional<TimeSpan> TryParseTimeSpan(std::string_view text)
{
    Scanner s{Detail::TrimAscii(text)};
    bool negative = s.Accept('-');
    int64_t first = 0;
    // What the first number means depends on what follows: "7" is seven days, "7:30" is seven
    // hours and thirty minutes, and "7.01:30" is seven days, one hour and thirty minutes.
    if (!s.Number(8, first))
        return std::nullopt;
    int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    if (s.AtEnd())
    {
        days = first;
    }
    else
    {
        if (s.Accept('.'))
        {
            days = first;
            if (!s.Number(2, hours))
                return std::nullopt;
        }
        else
        {
            hours = first;
        }
        // Minutes are required once anything follows the first number, so "1.5" is not a duration.
        if (!s.Accept(':') || !s.Number(2, minutes))
            return std::nullopt;
        if (s.Accept(':'))
        {
            if (!s.Number(2, seconds))
                return std::nullopt;
            if (s.Accept('.'))
            {
                // More than seven fraction digits overflow the ticks, as the runtime rules.
                size_t start = s.Pos;
                if (!s.Fraction(fraction) || s.Pos - start > 7)
                    return std::nullopt;
            }
        }
        if (!s.AtEnd() || hours > 23 || minutes > 59 || seconds > 59)
            return std::nullopt;
    }
    // 10 675 199 days is the largest whole number of days a duration holds.
    if (days > 10'675'199)
        return std::nullopt;
    // The day limit alone does not keep the sum within 64 bits, because the largest day count
    // leaves room for less than three more hours. The wider type holds any sum that gets this far.
    __int128 ticks = static_cast<__int128>(days) * TimeSpan::TicksPerDay + hours * TimeSpan::TicksPerHour +
                     minutes * TimeSpan::TicksPerMinute + seconds * TimeSpan::TicksPerSecond + fraction;
    // Negating before the range check matters for the minimum value, whose magnitude is one more
    // than INT64_MAX; it is accepted, so what AppendConstant writes for it can be read back.
    if (negative)
        ticks = -ticks;
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        return std::nullopt;
    return TimeSpan(static_cast<int64_t>(ticks));
}

} // namespace Platform::Text
