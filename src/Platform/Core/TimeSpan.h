/*
 * Keeps a span of time as one signed 64-bit count, from which the accessors compute their answers
 * on demand. The whole-unit getters split the span into components, while the Total getters
 * express all of it in a single unit. The compound operators and unary minus go through the binary
 * operators and Negate, so they add no arithmetic of their own.
 */
#pragma once

// A signed duration in 100-nanosecond ticks, with the runtime's minimum and maximum values.
// Arithmetic that leaves the range throws `ArgumentOutOfRangeException`.

#include <compare>
#include <cstdint>

namespace Platform
{

class TimeSpan
{
public:
    // The constants are 64-bit because an hour is already 36,000,000,000 ticks, too many for a
    // 32-bit int.
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    // A fourth argument shifts the meaning of the first: (1, 2, 3) starts with hours, (1, 2, 3, 4)
    // with days.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Values are scaled to ticks and truncated toward zero; NaN or out of range throws.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    // Division and remainder both truncate toward zero, so components carry the sign of the span:
    // minus 90 minutes gives Hours -1 and Minutes -30.
    constexpr int Hours() const { return static_cast<int>((_ticks / TicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / TicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / TicksPerMillisecond) % 1000); }
    // The cast comes before the division to keep the fraction; beyond 2^53 ticks the double may
    // round.
    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    TimeSpan Duration() const;
    TimeSpan Negate() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Negate(); }
    // The assignment runs only after the sum succeeds, so a throw leaves this value unchanged.
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;

private:
    int64_t _ticks = 0;
};

} // namespace Platform
