#include "Platform/Core/DateTimeOffset.h"

#include "Platform/Core/Exceptions.h"

namespace Platform
{

namespace
{
TimeSpan CheckOffset(TimeSpan offset)
{
    if (offset.Ticks() % TimeSpan::TicksPerMinute != 0)
        throw ArgumentException("Offset must be specified in whole minutes.");
    if (offset > TimeSpan(14, 0, 0) || offset < TimeSpan(-14, 0, 0))
        throw ArgumentOutOfRangeException("Offset must be within plus or minus 14 hours.");
    return offset;
}

void CheckUtcRange(int64_t clockTicks, TimeSpan offset)
{
    int64_t utc = clockTicks - offset.Ticks();
    if (utc < 0 || utc > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("The UTC time represented when the offset is applied must be between "
                                          "year 0 and 10,000.");
}
} // namespace

DateTimeOffset::DateTimeOffset(DateTime clock, TimeSpan offset)
    : _clock(DateTime::SpecifyKind(clock, DateTimeKind::Unspecified)), _offset(CheckOffset(offset))
{
    if (clock.Kind() == DateTimeKind::Utc && offset != TimeSpan::Zero())
        throw ArgumentException("The UTC Offset for Utc DateTime instances must be 0.");
    CheckUtcRange(_clock.Ticks(), _offset);
}

DateTimeOffset::DateTimeOffset(DateTime value)
{
    if (value.Kind() == DateTimeKind::Utc)
    {
        _clock = DateTime::SpecifyKind(value, DateTimeKind::Unspecified);
        _offset = TimeSpan::Zero();
        return;
    }
    TimeSpan offset = LocalOffsetForLocal(value);
    // Zones with sub-minute offsets (historic LMT) are rounded to whole minutes.
    offset = TimeSpan(offset.Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
    _clock = DateTime::SpecifyKind(value, DateTimeKind::Unspecified);
    _offset = CheckOffset(offset);
    CheckUtcRange(_clock.Ticks(), _offset);
}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset)
    : DateTimeOffset(DateTime(year, month, day, hour, minute, second), offset)
{
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(int64_t seconds)
{
    if (seconds < -62135596800LL || seconds > 253402300799LL)
        throw ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTimeOffset(DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond), TimeSpan::Zero());
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(int64_t milliseconds)
{
    if (milliseconds < -62135596800000LL || milliseconds > 253402300799999LL)
        throw ArgumentOutOfRangeException("Valid values are between -62135596800000 and 253402300799999, "
                                          "inclusive.");
    return DateTimeOffset(DateTime(DateTime::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond),
                          TimeSpan::Zero());
}

DateTime DateTimeOffset::UtcDateTime() const
{
    return DateTime(UtcTicks(), DateTimeKind::Utc);
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const
{
    int64_t clock = UtcTicks() + CheckOffset(offset).Ticks();
    if (clock < 0 || clock > DateTime::MaxTicks)
        throw ArgumentOutOfRangeException("The UTC time represented when the offset is applied must be between "
                                          "year 0 and 10,000.");
    return DateTimeOffset(DateTime(clock), offset);
}

} // namespace Platform
