#pragma once

// An instant: a wall-clock date and time together with its offset from UTC (a whole number of
// minutes within ±14 hours). Equality and order compare the UTC instants, so two values with
// different offsets naming the same moment are equal.

#include <compare>

#include "Platform/Core/DateTime.h"

namespace Platform
{

class DateTimeOffset
{
public:
    constexpr DateTimeOffset() = default;
    // `clock` is the wall-clock reading at `offset`; its kind is dropped. A UTC date-time needs a
    // zero offset (throws ArgumentException otherwise), as the runtime does.
    DateTimeOffset(DateTime clock, TimeSpan offset);
    // A UTC date-time gets offset zero; a local or unspecified one the local zone's offset.
    explicit DateTimeOffset(DateTime value);
    DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset);

    static DateTimeOffset MinValue() { return DateTimeOffset(DateTime(0), TimeSpan::Zero()); }
    static DateTimeOffset MaxValue() { return DateTimeOffset(DateTime(DateTime::MaxTicks), TimeSpan::Zero()); }
    static DateTimeOffset UnixEpoch() { return DateTimeOffset(DateTime::UnixEpoch(), TimeSpan::Zero()); }
    static DateTimeOffset FromUnixTimeSeconds(int64_t seconds);
    static DateTimeOffset FromUnixTimeMilliseconds(int64_t milliseconds);

    DateTime ClockDateTime() const { return _clock; }
    TimeSpan Offset() const { return _offset; }
    DateTime UtcDateTime() const;
    DateTime LocalDateTime() const { return UtcDateTime().ToLocalTime(); }
    // The wall-clock reading as an unspecified date-time.
    DateTime DateTimeValue() const { return _clock; }
    int64_t Ticks() const { return _clock.Ticks(); }
    int64_t UtcTicks() const { return _clock.Ticks() - _offset.Ticks(); }
    int Year() const { return _clock.Year(); }
    int Month() const { return _clock.Month(); }
    int Day() const { return _clock.Day(); }
    int Hour() const { return _clock.Hour(); }
    int Minute() const { return _clock.Minute(); }
    int Second() const { return _clock.Second(); }
    int Millisecond() const { return _clock.Millisecond(); }

    DateTimeOffset ToOffset(TimeSpan offset) const;
    DateTimeOffset ToUniversalTime() const { return ToOffset(TimeSpan::Zero()); }
    int64_t ToUnixTimeSeconds() const { return UtcDateTime().ToUnixTimeSeconds(); }
    int64_t ToUnixTimeMilliseconds() const { return UtcDateTime().ToUnixTimeMilliseconds(); }

    DateTimeOffset Add(TimeSpan value) const { return DateTimeOffset(_clock.Add(value), _offset); }
    DateTimeOffset operator+(TimeSpan value) const { return Add(value); }
    DateTimeOffset operator-(TimeSpan value) const { return DateTimeOffset(_clock - value, _offset); }
    TimeSpan operator-(const DateTimeOffset& other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }

    bool operator==(const DateTimeOffset& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTimeOffset& other) const { return UtcTicks() <=> other.UtcTicks(); }
    // Same instant and same offset.
    bool EqualsExact(const DateTimeOffset& other) const
    {
        return _clock.Ticks() == other._clock.Ticks() && _offset == other._offset;
    }

private:
    DateTime _clock;
    TimeSpan _offset;
};

} // namespace Platform
