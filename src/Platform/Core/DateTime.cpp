/*
 * Implements a calendar date and time as a count of 100-nanosecond ticks since 0001-01-01 plus a
 * kind. Constructors turn calendar fields into ticks through DaysFromCivil, and the getters go
 * back through CivilFromDays. Arithmetic throws when a result leaves the range, whereas the
 * conversions between UTC and local time stop at its ends. The local offset comes from a
 * replaceable zone function shared by the process under a mutex, or from the machine when none is
 * set.
 */
#include "Platform/Core/DateTime.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/LocalTimeZone.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace Platform
{

namespace
{
// Days before each month, with the year's length as the last entry. Neighbours differ by a month's
// length: in a leap year March has 91 - 60 = 31 days.
constexpr int DaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

[[noreturn]] void ThrowRange()
{
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
}

int64_t CheckTicks(int64_t ticks)
{
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and "
                                          "DateTime.MaxValue.Ticks.");
    return ticks;
}

int64_t DateToTicks(int year, int month, int day)
{
    // The month is tested before DaysInMonth is called, which would otherwise throw its own
    // message for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable "
                                          "DateTime.");
    return ((hour * 3600LL + minute * 60LL + second) * 1000 + millisecond) * TimeSpan::TicksPerMillisecond;
}

// Year, month, day of a day number since 0001-01-01.
void CivilFromDays(int64_t days, int& year, int& month, int& day)
{
    // Peels off whole blocks of 400, 100, 4 and 1 years, which have 146097, 36524, 1461 and 365
    // days.
    int64_t n400 = days / 146097;
    days -= n400 * 146097;
    // The last day of a 400-year block would count as a fifth century, hence the cap at 3. Day
    // 146096 gives n100 = 3, n4 = 24 and, capped in the same way, n1 = 3: year 400 with 365 days
    // left, which is December 31.
    int64_t n100 = days / 36524;
    if (n100 == 4)
        n100 = 3;
    days -= n100 * 36524;
    int64_t n4 = days / 1461;
    days -= n4 * 1461;
    int64_t n1 = days / 365;
    if (n1 == 4)
        n1 = 3;
    year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    days -= n1 * 365;
    const int* table = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    int m = 1;
    // Ends by month 12 at the latest, since the days left are fewer than the table's last entry.
    while (days >= table[m])
        ++m;
    month = m;
    day = static_cast<int>(days - table[m - 1] + 1);
}

// Guards `g_zone`, which may be replaced while another thread converts a time.
std::mutex g_zoneMutex;
LocalTimeZone g_zone;

TimeSpan MachineOffsetAt(const DateTime& utc)
{
    // Outside time_t's comfortable range the zone rules are meaningless: use the offset of now.
    int64_t seconds = utc.ToUnixTimeSeconds();
    if (seconds < -2'000'000'000LL * 30 || seconds > 2'000'000'000LL * 30)
        seconds = std::time(nullptr);
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return TimeSpan::Zero();
    // `tm_gmtoff` is the offset in seconds east of UTC, with daylight saving time included when it
    // applies at that moment.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}
} // namespace

int64_t DaysFromCivil(int year, int month, int day)
{
    // Counts the leap days of the full years before this one. For 1970-01-01, y is 1969: 718685 +
    // 492 - 19 + 4 = 719162 days. The arguments are not checked here, and the month indexes the
    // table directly, so it must be 1 to 12.
    int y = year - 1;
    const int* table = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return static_cast<int64_t>(y) * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(CheckTicks(ticks)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day)), _kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, 0)), _kind(kind)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second, millisecond)), _kind(kind)
{
}

bool DateTime::IsLeapYear(int year)
{
    return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("Month must be between one and twelve.");
    const int* table = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return table[month] - table[month - 1];
}

DateTime DateTime::SystemUtcNow()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 nanoseconds; the system clock counts from the Unix epoch, so the epoch's
    // ticks are added next.
    int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::SystemNow()
{
    return SystemUtcNow().ToLocalTime();
}

int DateTime::Year() const
{
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const
{
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const
{
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return d;
}

int DateTime::DayOfYear() const
{
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    return static_cast<int>(_ticks / TimeSpan::TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

enum DayOfWeek DateTime::DayOfWeek() const
{
    // Day 0, 0001-01-01, is a Monday and gives 1, so Sunday is 0. For 1970-01-01, 719163 % 7 is 4,
    // a Thursday.
    return static_cast<enum DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const
{
    return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::Add(TimeSpan value) const
{
    return AddTicks(value.Ticks());
}

DateTime DateTime::AddTicks(int64_t value) const
{
    int64_t r = 0;
    // The overflow test comes first, because a huge value could wrap round to a sum that looks
    // valid.
    if (__builtin_add_overflow(_ticks, value, &r) || r < 0 || r > MaxTicks)
        ThrowRange();
    return DateTime(r, _kind);
}

namespace
{
int64_t ScaledTicks(double value, int64_t scale)
{
    // The runtime rounds these to whole milliseconds.
    double ms = value * (static_cast<double>(scale) / TimeSpan::TicksPerMillisecond);
    // Adding a half and then truncating in the cast rounds halves away from zero: 1.5 ms becomes 2
    // and -1.5 becomes -2, while 0.4 ms becomes 0 and changes nothing.
    double rounded = ms + (ms >= 0 ? 0.5 : -0.5);
    // Casting NaN or a value too large for int64_t is undefined, so both are refused first; the
    // limits also keep the multiplication below from overflowing.
    if (std::isnan(rounded) || rounded <= -315537897600000.0 || rounded >= 315537897600000.0)
        ThrowRange();
    return static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond;
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMillisecond)); }
DateTime DateTime::AddSeconds(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerSecond)); }
DateTime DateTime::AddMinutes(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMinute)); }
DateTime DateTime::AddHours(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerHour)); }
DateTime DateTime::AddDays(double value) const { return AddTicks(ScaledTicks(value, TimeSpan::TicksPerDay)); }

DateTime DateTime::AddMonths(int months) const
{
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("Months value must be between +/-120000.");
    int y, m, d;
    CivilFromDays(_ticks / TimeSpan::TicksPerDay, y, m, d);
    // Months are counted from 0 here, so that division and remainder split them into years and
    // months.
    int total = m - 1 + months;
    if (total >= 0)
    {
        m = total % 12 + 1;
        y += total / 12;
    }
    else
    {
        // C++ division truncates toward zero, so negative totals need their own formula. January
        // minus 2 months gives total -2: month 12 + (-1 % 12) = 11, and the year changes by -13 /
        // 12 = -1.
        m = 12 + (total + 1) % 12;
        y += (total - 11) / 12;
    }
    if (y < 1 || y > 9999)
        ThrowRange();
    // The day is cut to the length of the new month: January 31 plus one month is the last day of
    // February, so subtracting the month again does not restore the 31st.
    int days = DaysInMonth(y, m);
    if (d > days)
        d = days;
    return DateTime(DaysFromCivil(y, m, d) * TimeSpan::TicksPerDay + _ticks % TimeSpan::TicksPerDay, _kind);
}

DateTime DateTime::AddYears(int years) const
{
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("Years value must be between +/-10000.");
    // The limit of 10000 years is exactly the 120000 months AddMonths accepts. February 29 becomes
    // February 28 in a common year.
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const
{
    if (_kind == DateTimeKind::Utc)
        return *this;
    // Every kind but Utc is read as local time here; ToLocalTime likewise reads every kind but
    // Local as UTC.
    int64_t ticks = _ticks - LocalOffsetForLocal(*this).Ticks();
    if (ticks < 0)
        ticks = 0;
    if (ticks > MaxTicks)
        ticks = MaxTicks;
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    int64_t ticks = _ticks + LocalOffsetAt(DateTime(_ticks, DateTimeKind::Utc)).Ticks();
    if (ticks < 0)
        ticks = 0;
    if (ticks > MaxTicks)
        ticks = MaxTicks;
    return DateTime(ticks, DateTimeKind::Local);
}

int64_t DateTime::ToUnixTimeSeconds() const
{
    int64_t delta = _ticks - UnixEpochTicks;
    int64_t seconds = delta / TimeSpan::TicksPerSecond;
    // Division truncates toward zero, so times before 1970 are moved down to the floor: one tick
    // before the epoch is second -1, not 0.
    if (delta % TimeSpan::TicksPerSecond < 0)
        --seconds;
    return seconds;
}

int64_t DateTime::ToUnixTimeMilliseconds() const
{
    int64_t delta = _ticks - UnixEpochTicks;
    int64_t ms = delta / TimeSpan::TicksPerMillisecond;
    if (delta % TimeSpan::TicksPerMillisecond < 0)
        --ms;
    return ms;
}

DateTime DateTime::operator-(TimeSpan value) const
{
    int64_t r = 0;
    // Subtracts directly instead of adding the negated span, since the smallest int64_t cannot be
    // negated.
    if (__builtin_sub_overflow(_ticks, value.Ticks(), &r) || r < 0 || r > MaxTicks)
        ThrowRange();
    return DateTime(r, _kind);
}

// An empty `zone` brings back the machine's own offset in LocalOffsetAt.
void SetLocalTimeZone(LocalTimeZone zone)
{
    std::lock_guard lock(g_zoneMutex);
    g_zone = std::move(zone);
}

LocalTimeZone CurrentLocalTimeZone()
{
    std::lock_guard lock(g_zoneMutex);
    return g_zone;
}

TimeSpan LocalOffsetAt(const DateTime& utc)
{
    // Copied under the lock but called outside it: a zone function that itself reads or sets the
    // zone would otherwise deadlock on the mutex.
    LocalTimeZone zone;
    {
        std::lock_guard lock(g_zoneMutex);
        zone = g_zone;
    }
    return zone ? zone(utc) : MachineOffsetAt(utc);
}

TimeSpan LocalOffsetForLocal(const DateTime& local)
{
    // Guess with the offset at the same wall-clock reading taken as UTC, then correct once:
    // right everywhere but inside the hour a clock change skips or repeats.
    int64_t guess = local.Ticks() - LocalOffsetAt(DateTime(local.Ticks(), DateTimeKind::Utc)).Ticks();
    // Near either end of the range the offset can push the guess outside it, and the DateTime
    // constructor would throw.
    if (guess < 0)
        guess = 0;
    if (guess > DateTime::MaxTicks)
        guess = DateTime::MaxTicks;
    return LocalOffsetAt(DateTime(guess, DateTimeKind::Utc));
}

} // namespace Platform
