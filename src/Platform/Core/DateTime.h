#pragma once

// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01 00:00:00, with its
// kind (UTC, local or unspecified), as the runtime the server speaks counts them. Comparison
// and subtraction look at the ticks only, never at the kind. Conversions between UTC and local
// time use the local time zone, which tests may replace (`SetLocalTimeZone`).

#include <compare>
#include <cstdint>
#include <functional>

#include "Platform/Core/TimeSpan.h"

namespace Platform
{

enum class DateTimeKind
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

enum class DayOfWeek
{
    Sunday = 0,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday,
};

class DateTime
{
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws ArgumentOutOfRangeException outside [0, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks, DateTimeKind::Unspecified); }
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // The machine's clock; the engine's replaceable clocks sit on top of these.
    static DateTime SystemUtcNow();
    static DateTime SystemNow();

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    enum DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>((_ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((_ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((_ticks / TimeSpan::TicksPerMillisecond) % 1000); }
    // Ticks within the second (0 to 9 999 999).
    int SubSecondTicks() const { return static_cast<int>(_ticks % TimeSpan::TicksPerSecond); }
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const;
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // UTC stays, local moves by the zone offset, unspecified counts as local (as the runtime does).
    DateTime ToUniversalTime() const;
    // Local stays, UTC moves by the zone offset, unspecified counts as UTC.
    DateTime ToLocalTime() const;

    // Seconds since 1970-01-01 of these ticks, whatever the kind.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    DateTime operator+(TimeSpan value) const { return Add(value); }
    DateTime operator-(TimeSpan value) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan value) { return *this = *this + value; }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// The local zone: the offset from UTC in effect at a UTC instant. The default reads the
// machine's zone; tests install a fixed one. `nullptr` restores the machine's zone.
using LocalTimeZone = std::function<TimeSpan(const DateTime& utc)>;
void SetLocalTimeZone(LocalTimeZone zone);
TimeSpan LocalOffsetAt(const DateTime& utc);
// The offset in effect at a local wall-clock time (for local → UTC).
TimeSpan LocalOffsetForLocal(const DateTime& local);

// Days since 0001-01-01 of a proleptic Gregorian date (no range check).
int64_t DaysFromCivil(int year, int month, int day);

} // namespace Platform
