/*
 * Pins down the date and time types: calendar fields against tick counts, range limits, conversion
 * through the local zone, and offsets. Expected values are mostly fixed numbers, so an error in
 * the conversion cannot cancel itself out. The zone test sets its own local zone and does not
 * depend on the machine.
 */
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Exceptions.h"
#include "Support/ScopedSetting.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(DateTime, CalendarFieldsRoundTripAcrossTheRange)
{
    struct Row
    {
        int y, m, d, h, mi, s, ms;
        // The last row starts the final millisecond of the range. A millisecond has 10000 ticks,
        // so it lies 9999 below the maximum.
        int64_t ticks; // known tick counts of the runtime
    } rows[] = {
        {1, 1, 1, 0, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 0, DateTime::UnixEpochTicks},
        {2000, 2, 29, 12, 30, 15, 250, 630874242152500000},
        {2024, 12, 31, 23, 59, 59, 999, 638712863999990000},
        {9999, 12, 31, 23, 59, 59, 999, DateTime::MaxTicks - 9999},
    };
    for (const auto& r : rows)
    {
        DateTime dt(r.y, r.m, r.d, r.h, r.mi, r.s, r.ms, DateTimeKind::Utc);
        EXPECT_EQ(dt.Ticks(), r.ticks) << r.y;
        EXPECT_EQ(dt.Year(), r.y);
        EXPECT_EQ(dt.Month(), r.m);
        EXPECT_EQ(dt.Day(), r.d);
        EXPECT_EQ(dt.Hour(), r.h);
        EXPECT_EQ(dt.Minute(), r.mi);
        EXPECT_EQ(dt.Second(), r.s);
        EXPECT_EQ(dt.Millisecond(), r.ms);
        // Rebuilds the date from ticks alone, which checks the opposite direction.
        EXPECT_EQ(DateTime(dt.Ticks()).Day(), r.d);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);
}

TEST(DateTime, ComparesTicksOnlyAndGuardsItsRange)
{
    DateTime utc(2020, 5, 1, 10, 0, 0, DateTimeKind::Utc);
    DateTime local(2020, 5, 1, 10, 0, 0, DateTimeKind::Local);
    // The kind takes no part in equality, though the two values name different instants outside a
    // UTC zone.
    EXPECT_EQ(utc, local);
    EXPECT_EQ(DateTime::MaxValue() - DateTime::MinValue(), TimeSpan(DateTime::MaxTicks));
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2021, 2, 29), ArgumentOutOfRangeException);
    // The day is cut to the length of the target month: January 31 becomes February 29 in a leap
    // year, and 13 months before March 2020 is February 2019 with 28 days.
    EXPECT_EQ(DateTime(2020, 1, 31).AddMonths(1), DateTime(2020, 2, 29));
    EXPECT_EQ(DateTime(2020, 3, 31).AddMonths(-13), DateTime(2019, 2, 28));
    EXPECT_EQ(utc.AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTime, ConvertsThroughTheLocalZone)
{
    Support::ScopedLocalTimeZone zone(TimeSpan(3, 0, 0));
    DateTime utc(2020, 5, 1, 10, 0, 0, DateTimeKind::Utc);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 13);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // Unspecified counts as local going to UTC and as UTC going to local.
    DateTime unspecified(2020, 5, 1, 10, 0, 0);
    // With the zone at +3, the first call takes 10 to 7 and the second takes 10 to 13.
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 7);
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 13);
}

TEST(TimeSpan, ComponentsArithmeticAndLimits)
{
    TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    // Negation flips the sign of each component.
    EXPECT_EQ((-span).Hours(), -2);
    EXPECT_EQ(TimeSpan::FromSeconds(2.5).Ticks(), 25'000'000);
    // 0.00005 ms is half a tick.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 0); // truncated toward zero
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), ArgumentOutOfRangeException);
    // The lowest value has no positive counterpart in 64 bits.
    EXPECT_THROW(TimeSpan::MinValue().Negate(), ArgumentOutOfRangeException);
    EXPECT_THROW(TimeSpan::FromDays(1e20), ArgumentOutOfRangeException);
    EXPECT_LT(TimeSpan::MinValue(), TimeSpan::Zero());
}

TEST(DateTimeOffset, EqualityIsByInstant)
{
    DateTimeOffset a(2020, 1, 1, 12, 0, 0, TimeSpan(2, 0, 0));
    DateTimeOffset b(2020, 1, 1, 10, 0, 0, TimeSpan::Zero());
    // 12:00 at +2 and 10:00 at zero are the same instant; EqualsExact also compares the offset.
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a.EqualsExact(b));
    EXPECT_EQ(a.UtcDateTime().Hour(), 10);
    EXPECT_EQ(a.UtcDateTime().Kind(), DateTimeKind::Utc);
    // 10:00 less 5:30 is 4:30.
    EXPECT_EQ(b.ToOffset(TimeSpan(-5, -30, 0)).Hour(), 4);
    EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(0), DateTimeOffset::UnixEpoch());
    EXPECT_EQ(DateTimeOffset::FromUnixTimeMilliseconds(1500).ToUnixTimeMilliseconds(), 1500);
    // A UTC date cannot carry an offset other than zero.
    EXPECT_THROW(DateTimeOffset(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc), TimeSpan(1, 0, 0)),
                 ArgumentException);
    // Its UTC time would fall an hour before the first representable date.
    EXPECT_THROW(DateTimeOffset(DateTime(1, 1, 1), TimeSpan(1, 0, 0)), ArgumentOutOfRangeException);
}
