/*
 * Writes dates, instants with an offset and durations as text by walking a format string specifier
 * by specifier. FormatDateTime and FormatDateTimeOffset share one path: a single character is a
 * standard letter that StandardPattern expands, and the result goes through FormatCustom like a
 * pattern the caller wrote. FormatTimeSpan has a walk of its own, with stricter rules for run
 * lengths and literals. In both walks `length` is the number of format characters the current case
 * has used up, so a case that takes more than one must set it. Text is only appended to a string
 * local to the call; a format error leaves through BadFormat and that partial text is lost.
 */
#include "Platform/Text/DateTimeFormatter.h"

#include <cstdint>

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/IsoDateTime.h"

namespace Platform::Text
{

namespace
{
// Being [[noreturn]], it can end a function that returns a value, as in AppendQuoted, or a switch
// case without a break.
[[noreturn]] void BadFormat()
{
    throw FormatException("Input string was not in a correct format.");
}

// Pads with zeros on the left up to `width`; a longer number is written whole, never cut: 5 at
// width 2 gives "05", 123 at width 2 gives "123". The value must not be negative, since the zeros
// would land before the minus; callers write the sign themselves.
void AppendDigits(std::string& out, int64_t value, int width)
{
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()); i < width; ++i)
        out += '0';
    out += digits;
}

// Length of the run of equal characters starting at `pos`, which must lie inside the format. The
// result is at least 1, so the walks that advance by it always move on: "yyyy-MM" at 0 gives 4.
size_t RepeatCount(std::string_view format, size_t pos)
{
    char c = format[pos];
    size_t end = pos + 1;
    while (end < format.size() && format[end] == c)
        ++end;
    return end - pos;
}

// Copies a quoted literal starting at the quote; returns its length including both quotes.
size_t AppendQuoted(std::string& out, std::string_view format, size_t pos)
{
    // Only the same quote character closes the literal, so a double quote inside single quotes is
    // plain text.
    char quote = format[pos];
    size_t i = pos + 1;
    while (i < format.size())
    {
        char c = format[i++];
        if (c == quote)
            return i - pos;
        // A backslash takes the next character as it is, which is how the closing quote itself can
        // be part of the literal. A backslash at the very end has nothing to escape and is an
        // error.
        if (c == '\\')
        {
            if (i >= format.size())
                BadFormat();
            out += format[i++];
        }
        else
        {
            out += c;
        }
    }
    BadFormat(); // no closing quote
}

// Whether a month name at `pos` stands next to a day number: the runtime then takes the
// month's genitive form.
bool UsesGenitive(std::string_view format, size_t pos, size_t length)
{
    // The nearest day specifier before the month, counted back from its last letter...
    size_t i = pos;
    // Stops with `i` just past the nearest 'd', or at 0 when there is none. For "d MMMM" the month
    // is at 2 and `i` stops at 1.
    while (i > 0 && format[i - 1] != 'd')
        --i;
    if (i > 0)
    {
        size_t count = 0;
        // The whole run has to be counted, because one or two letters are a day number while three
        // or more are a weekday name. In "dddd, MMMM d" the run before the month has 4, so the
        // decision passes to the search behind the month, which finds a run of 1.
        while (i > 0 && format[i - 1] == 'd')
        {
            --i;
            ++count;
        }
        if (count <= 2)
            return true;
    }
    // ...or the nearest after it.
    size_t j = pos + length;
    while (j < format.size() && format[j] != 'd')
        ++j;
    size_t count = 0;
    while (j < format.size() && format[j] == 'd')
    {
        ++j;
        ++count;
    }
    // A count of 0 means no 'd' follows, as in "MMMM yyyy", and the month keeps its plain form.
    return count >= 1 && count <= 2;
}

// `length` is the number of 'z' letters: for five and a half hours behind UTC, 1 gives "-5", 2
// gives "-05" and 3 or more gives "-05:30". Parts of a minute are dropped.
void AppendOffset(std::string& out, TimeSpan offset, size_t length)
{
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    // The sign is written before the value is made positive and split. Taken from the hours it
    // would be lost for offsets under an hour: -30 minutes has 0 hours but must read "-00:30".
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0)
        minutes = -minutes;
    AppendDigits(out, minutes / 60, length <= 1 ? 1 : 2);
    if (length >= 3)
    {
        out += ':';
        AppendDigits(out, minutes % 60, 2);
    }
}

// `offset` is set for an instant with offset; a date-time takes its kind's.
void FormatCustom(std::string& out, const DateTime& value, const TimeSpan* offset, std::string_view format,
                  const CultureInfo& culture)
{
    const DateTimeFormatInfo& info = culture.DateTimeFormat();
    size_t i = 0;
    while (i < format.size())
    {
        char c = format[i];
        size_t length = 1;
        switch (c)
        {
        case 'g':
            length = RepeatCount(format, i);
            out += "A.D.";
            break;
        case 'h':
        {
            length = RepeatCount(format, i);
            // The 12-hour clock has no hour 0: 0 and 12 both leave 0 here and are shown as 12,
            // while 13 becomes 1.
            int hour = value.Hour() % 12;
            AppendDigits(out, hour == 0 ? 12 : hour, length >= 2 ? 2 : 1);
            break;
        }
        case 'H':
            length = RepeatCount(format, i);
            AppendDigits(out, value.Hour(), length >= 2 ? 2 : 1);
            break;
        case 'm':
            length = RepeatCount(format, i);
            AppendDigits(out, value.Minute(), length >= 2 ? 2 : 1);
            break;
        case 's':
            length = RepeatCount(format, i);
            AppendDigits(out, value.Second(), length >= 2 ? 2 : 1);
            break;
        case 'f':
        case 'F':
        {
            length = RepeatCount(format, i);
            if (length > 7)
                BadFormat();
            // The fraction is counted in ticks, seven digits to the second, so each digit not
            // asked for is one division by 10. This cuts and does not round: 1239999 ticks under
            // "fff" give 123.
            int64_t fraction = value.SubSecondTicks();
            for (size_t k = length; k < 7; ++k)
                fraction /= 10;
            if (c == 'f')
            {
                // The width restores leading zeros: 500000 ticks (0.05 s) under "fff" leave 50,
                // written "050".
                AppendDigits(out, fraction, static_cast<int>(length));
            }
            else
            {
                int digits = static_cast<int>(length);
                // Each trailing zero removed also lowers the width, so the remaining digits keep
                // their place: 0.05 s under "FFF" starts as 50 with 3 digits and ends as 5 with 2,
                // written "05". The test on `digits` ends the loop for a zero fraction, which
                // would otherwise divide forever.
                while (digits > 0 && fraction % 10 == 0)
                {
                    fraction /= 10;
                    --digits;
                }
                if (digits > 0)
                    AppendDigits(out, fraction, digits);
                else if (!out.empty() && out.back() == '.')
                    out.pop_back(); // "ss.FFF" of a whole second drops the point too
            }
            break;
        }
        case 't':
        {
            length = RepeatCount(format, i);
            std::string_view designator = value.Hour() < 12 ? info.AMDesignator : info.PMDesignator;
            if (length == 1)
            {
                if (!designator.empty())
                {
                    // The first character, whole even when it takes several bytes.
                    size_t n = 1;
                    // UTF-8 continuation bytes have the top bits 10, so the loop runs to the start
                    // of the next character. A designator that begins with a three-byte character
                    // gives n = 3; cutting after one byte would leave invalid text.
                    while (n < designator.size() && (static_cast<unsigned char>(designator[n]) & 0xC0) == 0x80)
                        ++n;
                    out += designator.substr(0, n);
                }
            }
            else
            {
                out += designator;
            }
            break;
        }
        case 'd':
            length = RepeatCount(format, i);
            if (length <= 2)
                AppendDigits(out, value.Day(), static_cast<int>(length));
            else if (length == 3)
                out += info.AbbreviatedDayNames[static_cast<size_t>(value.DayOfWeek())];
            else
                out += info.DayNames[static_cast<size_t>(value.DayOfWeek())];
            break;
        case 'M':
        {
            length = RepeatCount(format, i);
            // Months count from 1, the name tables from 0.
            size_t month = static_cast<size_t>(value.Month() - 1);
            if (length <= 2)
            {
                AppendDigits(out, value.Month(), static_cast<int>(length));
            }
            else
            {
                bool genitive = UsesGenitive(format, i, length);
                const auto& names = length == 3 ? info.AbbreviatedMonthNames : info.MonthNames;
                const auto& genitives = length == 3 ? info.AbbreviatedMonthGenitiveNames : info.MonthGenitiveNames;
                // An empty genitive entry means that the form equals the plain name, so it must
                // fall back to that and not write nothing.
                out += genitive && !genitives[month].empty() ? genitives[month] : names[month];
            }
            break;
        }
        case 'y':
            length = RepeatCount(format, i);
            // One or two letters keep the last two digits of the year: 2005 gives "5" for "y" and
            // "05" for "yy". From three letters on the full year is written, padded to the run's
            // length.
            if (length <= 2)
                AppendDigits(out, value.Year() % 100, static_cast<int>(length));
            else
                AppendDigits(out, value.Year(), static_cast<int>(length));
            break;
        case 'z':
        {
            length = RepeatCount(format, i);
            // An explicit offset wins over the kind. Without one, Utc counts as zero, and both
            // Local and Unspecified take the local offset for this clock time.
            TimeSpan zone = offset != nullptr                        ? *offset
                            : value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero()
                                                                     : LocalOffsetForLocal(value);
            AppendOffset(out, zone, length);
            break;
        }
        // An instant with offset writes figures even for zero, "+00:00"; "Z" is kept for a
        // date-time of kind Utc. An Unspecified date-time matches no branch and adds nothing.
        // Repeated letters are not grouped, so each K is handled by itself.
        case 'K':
            if (offset != nullptr)
                AppendOffset(out, *offset, 3);
            else if (value.Kind() == DateTimeKind::Utc)
                out += 'Z';
            else if (value.Kind() == DateTimeKind::Local)
                AppendOffset(out, LocalOffsetForLocal(value), 3);
            break;
        case ':': out += info.TimeSeparator; break;
        case '/': out += info.DateSeparator; break;
        case '\'':
        case '"': length = AppendQuoted(out, format, i); break;
        case '%':
        {
            // "%d" is the custom "d", which alone would be the standard short date.
            if (i + 1 >= format.size() || format[i + 1] == '%')
                BadFormat();
            std::string_view single = format.substr(i + 1, 1);
            // A single specifier formats as if it stood in a longer pattern.
            FormatCustom(out, value, offset, single, culture);
            // Only the sign and one letter are used up, so "%dd" is two separate day numbers: the
            // 5th gives "55", not "05".
            length = 2;
            break;
        }
        case '\\':
            if (i + 1 >= format.size())
                BadFormat();
            out += format[i + 1];
            length = 2;
            break;
        // Characters without a meaning stand for themselves here, whereas the duration walk
        // rejects them.
        default: out += c; break;
        }
        i += length;
    }
}

// The pattern a standard letter stands for, or empty when the letter is not one.
std::string StandardPattern(char letter, const DateTimeFormatInfo& info)
{
    // Date and time halves are joined with one blank, whatever the culture.
    auto join = [](std::string_view a, std::string_view b) {
        std::string pattern(a);
        pattern += ' ';
        pattern += b;
        return pattern;
    };
    switch (letter)
    {
    case 'd': return std::string(info.ShortDatePattern);
    case 'D': return std::string(info.LongDatePattern);
    case 'f': return join(info.LongDatePattern, info.ShortTimePattern);
    case 'F':
    case 'U': return join(info.LongDatePattern, info.LongTimePattern);
    case 'g': return join(info.ShortDatePattern, info.ShortTimePattern);
    case 'G': return join(info.ShortDatePattern, info.LongTimePattern);
    case 'm':
    case 'M': return std::string(info.MonthDayPattern);
    case 't': return std::string(info.ShortTimePattern);
    case 'T': return std::string(info.LongTimePattern);
    case 'y':
    case 'Y': return std::string(info.YearMonthPattern);
    case 'o':
    // The separators are quoted because a bare ':' would be replaced by the culture's time
    // separator. In the "r" pattern the quotes around GMT also keep its M from being read as a
    // month number.
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    // Callers take the empty string as "unknown letter" and throw.
    default: return {};
    }
}

// These letters must give the same text under any culture. Quoting fixes the separators, but the
// day and month names of "r" come from the culture passed to FormatCustom, so the callers swap in
// the invariant one.
bool IsInvariantPattern(char letter)
{
    return letter == 'o' || letter == 'O' || letter == 'r' || letter == 'R' || letter == 's' || letter == 'u';
}

// Writes the "G" form when `longForm` is set, else "g". One day, 2:03:04.5 with "." as `point`
// gives "1:02:03:04.5000000" in the long form and "1:2:03:04.5" in the short one. The sign comes
// separately because `magnitude` is unsigned.
void AppendTimeSpanParts(std::string& out, uint64_t magnitude, bool negative, bool longForm, std::string_view point)
{
    uint64_t days = magnitude / TimeSpan::TicksPerDay;
    uint64_t rest = magnitude % TimeSpan::TicksPerDay;
    uint64_t fraction = rest % TimeSpan::TicksPerSecond;
    if (negative)
        out += '-';
    // The long form shows the days even when they are 0; the short form leaves them out.
    if (longForm || days != 0)
    {
        out += std::to_string(days);
        out += ':';
    }
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerHour), longForm ? 2 : 1);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerMinute % 60), 2);
    out += ':';
    AppendDigits(out, static_cast<int64_t>(rest / TimeSpan::TicksPerSecond % 60), 2);
    if (longForm)
    {
        out += point;
        AppendDigits(out, static_cast<int64_t>(fraction), 7);
    }
    else if (fraction != 0)
    {
        int digits = 7;
        // Ends because the fraction is known not to be zero here. 5000000 becomes 5 with 1 digit,
        // 500000 becomes 5 with 2 digits and is written "05".
        while (fraction % 10 == 0)
        {
            fraction /= 10;
            --digits;
        }
        out += point;
        AppendDigits(out, static_cast<int64_t>(fraction), digits);
    }
}
} // namespace

std::string FormatDateTime(const DateTime& value, std::string_view format, const CultureInfo& culture)
{
    std::string out;
    if (format.empty())
        format = "G";
    // Length alone tells a standard letter from a custom pattern, so a custom pattern of one
    // specifier has to be written with '%'.
    if (format.size() == 1)
    {
        char letter = format[0];
        std::string pattern = StandardPattern(letter, culture.DateTimeFormat());
        if (pattern.empty())
            BadFormat();
        const CultureInfo& patternCulture = IsInvariantPattern(letter) ? CultureInfo::InvariantCulture() : culture;
        // Only "r" and "U" move the clock to UTC. The others show the value as it stands; "o" in
        // particular needs the original kind for its K.
        DateTime shown = (letter == 'r' || letter == 'R' || letter == 'U') ? value.ToUniversalTime() : value;
        FormatCustom(out, shown, nullptr, pattern, patternCulture);
        return out;
    }
    FormatCustom(out, value, nullptr, format, culture);
    return out;
}

std::string FormatDateTimeOffset(const DateTimeOffset& value, std::string_view format, const CultureInfo& culture)
{
    std::string out;
    TimeSpan offset = value.Offset();
    if (format.empty())
    {
        // Same parts as "G" with the offset added, so two instants with the same clock time but
        // different offsets stay distinct.
        const DateTimeFormatInfo& info = culture.DateTimeFormat();
        std::string pattern(info.ShortDatePattern);
        pattern += ' ';
        pattern += info.LongTimePattern;
        pattern += " zzz";
        FormatCustom(out, value.ClockDateTime(), &offset, pattern, culture);
        return out;
    }
    if (format.size() == 1)
    {
        char letter = format[0];
        std::string pattern = StandardPattern(letter, culture.DateTimeFormat());
        // "U" is a valid letter for a date-time but is refused for an instant with offset.
        if (pattern.empty() || letter == 'U')
            BadFormat();
        const CultureInfo& patternCulture = IsInvariantPattern(letter) ? CultureInfo::InvariantCulture() : culture;
        // These patterns write GMT or Z as a literal, so the clock has to be the UTC one: 14:07 at
        // +01:00 appears as 13:07. The remaining letters keep the instant's own clock.
        if (letter == 'r' || letter == 'R' || letter == 'u')
        {
            TimeSpan zero = TimeSpan::Zero();
            FormatCustom(out, value.UtcDateTime(), &zero, pattern, patternCulture);
        }
        else
        {
            FormatCustom(out, value.ClockDateTime(), &offset, pattern, patternCulture);
        }
        return out;
    }
    FormatCustom(out, value.ClockDateTime(), &offset, format, culture);
    return out;
}

std::string FormatTimeSpan(TimeSpan value, std::string_view format, const CultureInfo& culture)
{
    int64_t ticks = value.Ticks();
    bool negative = ticks < 0;
    // Negates in unsigned arithmetic, since the smallest int64_t has no positive counterpart and
    // negating it as signed would overflow. For -5 ticks the wrap-around gives 5.
    uint64_t magnitude = negative ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    std::string out;
    if (format.empty() || format == "c" || format == "t" || format == "T")
    {
        AppendConstant(out, value);
        return out;
    }
    if (format == "g" || format == "G")
    {
        AppendTimeSpanParts(out, magnitude, negative, format == "G", culture.NumberFormat().DecimalSeparator);
        return out;
    }

    // From here on only the magnitude is used: a custom pattern writes no sign, so minus one hour
    // under "hh" reads "01". A caller that needs the sign has to add it.
    uint64_t days = magnitude / TimeSpan::TicksPerDay;
    uint64_t rest = magnitude % TimeSpan::TicksPerDay;
    size_t i = 0;
    while (i < format.size())
    {
        char c = format[i];
        size_t length = 1;
        switch (c)
        {
        case 'd':
            length = RepeatCount(format, i);
            // Eight digits hold the largest day count that 64-bit ticks can reach, 10675199.
            if (length > 8)
                BadFormat();
            AppendDigits(out, static_cast<int64_t>(days), static_cast<int>(length));
            break;
        case 'h':
        case 'm':
        case 's':
        {
            length = RepeatCount(format, i);
            if (length > 2)
                BadFormat();
            // Hours need no remainder because `rest` is already less than a day; minutes and
            // seconds are cut to 0 to 59.
            uint64_t part = c == 'h'   ? rest / TimeSpan::TicksPerHour
                            : c == 'm' ? rest / TimeSpan::TicksPerMinute % 60
                                       : rest / TimeSpan::TicksPerSecond % 60;
            AppendDigits(out, static_cast<int64_t>(part), static_cast<int>(length));
            break;
        }
        case 'f':
        case 'F':
        {
            length = RepeatCount(format, i);
            if (length > 7)
                BadFormat();
            int64_t fraction = static_cast<int64_t>(rest % TimeSpan::TicksPerSecond);
            for (size_t k = length; k < 7; ++k)
                fraction /= 10;
            if (c == 'f')
            {
                AppendDigits(out, fraction, static_cast<int>(length));
            }
            else
            {
                int digits = static_cast<int>(length);
                while (digits > 0 && fraction % 10 == 0)
                {
                    fraction /= 10;
                    --digits;
                }
                // Nothing is taken back when no digits remain. A point can only come from a quoted
                // or escaped literal here, and it stays: "ss'.'FF" of five whole seconds gives
                // "05.".
                if (digits > 0)
                    AppendDigits(out, fraction, digits);
            }
            break;
        }
        case '\'':
        case '"': length = AppendQuoted(out, format, i); break;
        case '%':
        {
            if (i + 1 >= format.size() || format[i + 1] == '%')
                BadFormat();
            std::string_view single = format.substr(i + 1, 1);
            // The recursive call would take these as complete standard formats, so they are
            // refused first. Other letters, such as the "h" of "%h", reach the custom walk.
            if (single == "c" || single == "t" || single == "T" || single == "g" || single == "G")
                BadFormat();
            out += FormatTimeSpan(value, single, culture);
            length = 2;
            break;
        }
        case '\\':
            if (i + 1 >= format.size())
                BadFormat();
            out += format[i + 1];
            length = 2;
            break;
        default: BadFormat();
        }
        i += length;
    }
    return out;
}

} // namespace Platform::Text
