/*
 * Builds and combines durations held as a signed 64-bit tick count, throwing instead of wrapping
 * when a result does not fit. Whole-number parts are summed in 128 bits, sums and differences use
 * overflow-checking builtins, and whatever involves a double goes through FromDouble.
 */
#include "Platform/Core/TimeSpan.h"

#include <cmath>

#include "Platform/Core/Exceptions.h"

namespace Platform
{

namespace
{
int64_t CheckedAdd(int64_t a, int64_t b)
{
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    return r;
}

TimeSpan FromDouble(double value, int64_t scale)
{
    // NaN would pass both range comparisons below and reach the cast, where its conversion is
    // undefined.
    if (std::isnan(value))
        throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
    double ticks = value * static_cast<double>(scale);
    // The upper literal rounds to 2^63 as a double, one above the largest int64_t, hence `>=`;
    // -2^63 is exact and fits, hence `<`.
    if (ticks >= 9223372036854775807.0 || ticks < -9223372036854775808.0)
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    // The cast drops the fraction toward zero: 1.9 ticks become 1, -1.9 become -1.
    return TimeSpan(static_cast<int64_t>(ticks));
}
} // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(0, hours, minutes, seconds, 0)
{
}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
{
    // Parts may differ in sign: 1 hour and -30 minutes make 1800 seconds. In 32 bits the day
    // product would overflow from 24856 days on.
    __int128 ticks = (static_cast<__int128>(days) * 86400 + static_cast<__int128>(hours) * 3600 +
                      static_cast<__int128>(minutes) * 60 + seconds) *
                         1000 +
                     milliseconds;
    ticks *= TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    _ticks = static_cast<int64_t>(ticks);
}

TimeSpan TimeSpan::FromDays(double value) { return FromDouble(value, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double value) { return FromDouble(value, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromDouble(value, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromDouble(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return FromDouble(value, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const
{
    if (_ticks == INT64_MIN)
        throw ArgumentOutOfRangeException("The duration cannot be returned for TimeSpan.MinValue because the "
                                          "absolute value of TimeSpan.MinValue exceeds the value of "
                                          "TimeSpan.MaxValue.");
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan TimeSpan::Negate() const
{
    if (_ticks == INT64_MIN)
        throw ArgumentOutOfRangeException("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-_ticks);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(CheckedAdd(_ticks, other._ticks)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    int64_t r = 0;
    // Subtracts directly because negating `other` first would throw for the minimum, although -1
    // minus the minimum fits exactly.
    if (__builtin_sub_overflow(_ticks, other._ticks, &r))
        throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator*(double factor) const
{
    return FromDouble(static_cast<double>(_ticks) * factor, 1);
}

TimeSpan TimeSpan::operator/(double divisor) const
{
    // A zero divisor gives infinity, which fails the range check, or NaN for zero ticks;
    // FromDouble throws for both.
    return FromDouble(static_cast<double>(_ticks) / divisor, 1);
}

} // namespace Platform
