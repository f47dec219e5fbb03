// The wire conventions one by one: names, escapes, number and date texts, reading rules and
// errors. Expected texts are worked out by hand from the rules.

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/CamelCase.h"
#include "Platform/Text/IsoDateTime.h"
#include "Platform/Text/Json.h"
#include "Support/ScopedSetting.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace Platform;
using namespace Platform::Text;

namespace
{

// Runs small documents and values through Json::Serialize and Json::Deserialize and compares the
// exact text, the value read, or the path and message of the JsonException raised. Most tests walk
// a table of rows, so a new case is usually one more row. The record types in between describe
// themselves through a static JsonMembers list, which drives both reading and writing; Price and
// Offer serve the error, document, value and log tests alike, so renaming a member there changes
// expected paths and texts in several places. Enumerations do the same through a free EnumMembers
// function, and a type can instead bring its own JsonTraits, as the log test does.
TEST(JsonNames, CamelCaseFollowsTheLeadingRunOfCapitals)
{
    // The run of capitals is lowered up to its last letter, which stays a capital when a small
    // letter follows, because it then starts the next word: in "OSName" the run is O, S, N, and N
    // before "a" stays, giving "osName". A run that ends the name is lowered whole ("URL"), and a
    // single leading capital is lowered in either case ("Id"). Capitals after the first small
    // letter are left alone, so "MinClientVersionIOS" keeps its tail.
    struct
    {
        const char* Declared;
        const char* Camel;
    } rows[] = {
        {"IsDraft", "isDraft"},
        {"OSName", "osName"},
        {"MinClientVersionIOS", "minClientVersionIOS"},
        {"URL", "url"},
        {"IOSVersion", "iosVersion"},
        {"ID", "id"},
        {"Id", "id"},
        {"ABCDef", "abcDef"},
        {"A", "a"},
        {"X1", "x1"},
        {"FOO bar", "foo bar"},         // a blank ends the run but belongs to no word
        {"access_token", "access_token"}, // names fixed by a record start in lower case already
        {"\xC3\x89lan", "\xC3\xA9lan"},  // "Élan": capitals outside ASCII count too
        {"", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ToCamelCase(row.Declared), row.Camel) << row.Declared;
}

// Appends to an empty string, so the result is just the quoted text, and the expected texts must
// include both surrounding quotes.
std::string Quoted(std::string_view text, JsonEscaping escaping)
{
    std::string out;
    JsonWriter::AppendQuoted(out, text, escaping);
    return out;
}

// Default mode leaves printable text outside ASCII as UTF-8 but still escapes control characters,
// U+0085 and the two line separators; NonAscii mode escapes everything above ASCII. A code point
// beyond U+FFFF then needs a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper ten bits
// 0x3D give d83d and lower ten bits 0x200 give de00.
TEST(JsonStrings, EscapeAsTheServersWriterDoes)
{
    // Malformed UTF-8 gives one U+FFFD for each byte that cannot be used, not one for the whole
    // sequence: the two bytes E2 82 give two, and F4 90 80 80 gives four.
    struct
    {
        // A std::string rather than a char pointer, because one row holds a zero byte and is built
        // with an explicit length of 2. Some literals are split, as in "\xFF" "b", because a hex
        // escape takes in all the hex digits after it and would swallow the b.
        std::string Text;
        std::string Default;
        std::string AsciiOnly;
    } rows[] = {
        {"a\"b\\c/", "\"a\\\"b\\\\c/\"", "\"a\\\"b\\\\c/\""},
        {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\"", "\"\\b\\f\\n\\r\\t\""},
        {std::string("\x00\x1F", 2), "\"\\u0000\\u001f\"", "\"\\u0000\\u001f\""},
        {"\x7F", "\"\x7F\"", "\"\x7F\""},                                    // DEL is not a control escape
        {"\xC3\xA9", "\"\xC3\xA9\"", "\"\\u00e9\""},                        // é
        {"\xE2\x82\xAC", "\"\xE2\x82\xAC\"", "\"\\u20ac\""},                // €
        {"\xC2\x85", "\"\\u0085\"", "\"\\u0085\""},                         // next line
        {"\xE2\x80\xA8\xE2\x80\xA9", "\"\\u2028\\u2029\"", "\"\\u2028\\u2029\""}, // line separators
        {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\"", "\"\\ud83d\\ude00\""},  // beyond the basic plane
        {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\"", "\"a\\ufffdb\""},              // not UTF-8: U+FFFD
        {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", "\"\\ufffd\\ufffd\""},    // a cut sequence
        {"\xE0\x80\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", "\"\\ufffd\\ufffd\\ufffd\""}, // overlong
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"", "\"\\ufffd\\ufffd\\ufffd\""}, // a surrogate
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"",
         "\"\\ufffd\\ufffd\\ufffd\\ufffd\""},                                 // beyond U+10FFFF
        {"\xEF\xBF\xBD", "\"\xEF\xBF\xBD\"", "\"\\ufffd\""},                 // U+FFFD itself
        {"a\xC3", "\"a\xEF\xBF\xBD\"", "\"a\\ufffd\""},                         // cut at the end
        {"\xC3\xA9t\xC3\xA9 n\xC2\xB0" "5 \xE2\x80\x94 \xD0\x96\"", "\"\xC3\xA9t\xC3\xA9 n\xC2\xB0" "5 \xE2\x80\x94 \xD0\x96\\\"\"",
         "\"\\u00e9t\\u00e9 n\\u00b05 \\u2014 \\u0416\\\"\""},                 // runs of letters of all widths
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(Quoted(row.Text, JsonEscaping::Default), row.Default) << row.Default;
        EXPECT_EQ(Quoted(row.Text, JsonEscaping::NonAscii), row.AsciiOnly) << row.AsciiOnly;
    }
}

TEST(JsonNumbers, WriteTheShortestRoundTripText)
{
    // Whole values get ".0" so that they still read as fractional numbers, and the exponent form
    // takes over from 1E+17 upward and from 1E-05 downward, with a sign and at least two exponent
    // digits. JSON has no literal for NaN or the infinities, so those are written as strings,
    // quotes included.
    struct
    {
        double Value;
        const char* Text;
    } doubles[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.0, "1.0"},
        {-3.0, "-3.0"},
        {100.0, "100.0"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {1e15, "1000000000000000.0"},
        {1e16, "10000000000000000.0"},
        {1e17, "1E+17"},
        {123456789012345678.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {2.5e-5, "2.5E-05"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
    };
    for (const auto& row : doubles)
        EXPECT_EQ(Json::Serialize(row.Value), row.Text) << row.Text;

    // A float has its own shortest text: 0.1f gives "0.1", not the longer digits of the double
    // nearest to it. The exponent form also starts earlier, at 1E+09. The value 123456789.0f is
    // stored as 123456792, and eight digits are enough to find it again, so the ninth place is
    // filled with a zero: 123456790.0.
    struct
    {
        float Value;
        const char* Text;
    } floats[] = {
        {0.1f, "0.1"},
        {1.1f, "1.1"},
        {0.3f, "0.3"},
        {16777216.0f, "16777216.0"},
        {123456789.0f, "123456790.0"},
        {1e9f, "1E+09"},
        {1e-5f, "1E-05"},
        {3.4028235e38f, "3.4028235E+38"},
    };
    for (const auto& row : floats)
        EXPECT_EQ(Json::Serialize(row.Value), row.Text) << row.Text;

    // A decimal keeps the scale it was parsed with, so the trailing zero of 12.50 is written; one
    // with no fraction still gets ".0".
    EXPECT_EQ(Json::Serialize(Decimal::Parse("12.50")), "12.50");
    EXPECT_EQ(Json::Serialize(Decimal::Parse("3")), "3.0");
    EXPECT_EQ(Json::Serialize(Decimal::Parse("-0.001")), "-0.001");
    // The smallest int64_t is spelt as a subtraction because 9223372036854775808 without its sign
    // does not fit a signed 64-bit type.
    EXPECT_EQ(Json::Serialize(int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
    EXPECT_EQ(Json::Serialize(uint64_t{18446744073709551615u}), "18446744073709551615");
}

TEST(JsonNumbers, ReadWithinRangeAndKeepScale)
{
    EXPECT_EQ(Json::Deserialize<float>("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, which a float cannot hold; it lies halfway between two floats and
    // rounds to the even one, 16777216.
    EXPECT_EQ(Json::Deserialize<float>("16777217"), 16777216.0f);
    EXPECT_EQ(Json::Deserialize<float>("1e39"), std::numeric_limits<float>::infinity()); // beyond float
    EXPECT_THROW(Json::Deserialize<double>("1e400"), JsonException); // beyond any number the parser takes
    EXPECT_TRUE(std::isnan(Json::Deserialize<double>("\"NaN\"")));
    // A number with a fraction part of zero counts as an integer, and so does a string that holds
    // one; 1.5 is refused further down.
    EXPECT_EQ(Json::Deserialize<int>("1.0"), 1);
    EXPECT_EQ(Json::Deserialize<int>("\"12\""), 12);
    EXPECT_EQ(Json::Deserialize<uint64_t>("18446744073709551615"), UINT64_MAX);
    EXPECT_EQ(Json::Deserialize<int64_t>("-9223372036854775808"), INT64_MIN);
    // Equality of decimals ignores the scale, so the scale needs a check of its own: 12.50 has
    // scale 2 and yet equals 12.5.
    EXPECT_EQ(Json::Deserialize<Decimal>("12.50").Scale(), 2);
    EXPECT_EQ(Json::Deserialize<Decimal>("12.50"), Decimal::Parse("12.5"));
    EXPECT_TRUE(Json::Deserialize<bool>("\"True\""));

    // Each text fails for its own reason: past 32 bits, a fraction, whole but far out of range, a
    // string that is no number, and then the wrong kinds of value, null among them, since a plain
    // int has no empty state.
    for (const char* text : {"3000000000", "1.5", "-1e300", "\"x\"", "true", "{}", "null"})
        EXPECT_THROW(Json::Deserialize<int>(text), JsonException) << text;
    EXPECT_THROW(Json::Deserialize<uint8_t>("-1"), JsonException);
    EXPECT_THROW(Json::Deserialize<uint8_t>("256"), JsonException);
    // One above INT64_MAX; it would still fit uint64_t, so the check has to be against the target
    // type. The decimal below it is 2^96, one above the largest 96-bit coefficient.
    EXPECT_THROW(Json::Deserialize<int64_t>("9223372036854775808"), JsonException);
    EXPECT_THROW(Json::Deserialize<Decimal>("79228162514264337593543950336"), JsonException);
}

// Numbers inside a container are read by the short paths where their form allows: the same bits
// as the full parse of the same text, and the same failures at the same place.
TEST(JsonNumbers, ShortFormsReadAsTheFullParseDoes)
{
    // Puts the same text before a comma and before the closing bracket, so that a number is met
    // with either character after it; the second element is the one compared.
    auto twice = [](std::string_view text) { return "[" + std::string(text) + "," + std::string(text) + "]"; };
    // The rows sit around the limits of exact double arithmetic. 9007199254740993 is 2^53 + 1,
    // which no double holds, and it must round to the even neighbour 9007199254740992 just as
    // from_chars rounds it.
    for (std::string_view text : {"0.1", "-0.0", "0", "12.5", "-0.25", "4.90", "0.000000000000001", "123456789012345",
                                  "12345678901234.5", "1234567890123456.5", "9007199254740993", "0.30000000000000004",
                                  "1e-5", "2.5E+3", "-1234.5678", "99999999999999.99"})
    {
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto values = Json::Deserialize<std::vector<double>>(twice(text));
        // Compares bits and not values, because -0.0 == 0.0 holds and a lost sign would go
        // unnoticed.
        EXPECT_EQ(std::bit_cast<uint64_t>(values.at(1)), std::bit_cast<uint64_t>(expected)) << text;
    }
    for (std::string_view text : {"0.1", "-0.0", "1234567", "0.1234567", "16777217", "3.4028235e38", "12345.678", "0.3"})
    {
        // The expected value is parsed straight to float, not to double and then narrowed, so it
        // has been rounded only once.
        float expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const auto values = Json::Deserialize<std::vector<float>>(twice(text));
        EXPECT_EQ(std::bit_cast<uint32_t>(values.at(1)), std::bit_cast<uint32_t>(expected)) << text;
    }
    // Eighteen digits fit int64_t whatever they are, while nineteen may not, so the values step
    // across that border and on to both ends of the type. For an integer -0 is simply 0, and the
    // blanks around 12 and the form 1.0 must not disturb the neighbouring elements.
    EXPECT_EQ(Json::Deserialize<std::vector<int64_t>>(
                  "[0,-0,7,-42,999999999999999999,-999999999999999999,1000000000000000000,9223372036854775807,"
                  "-9223372036854775808, 12 ,1.0]"),
              (std::vector<int64_t>{0, 0, 7, -42, 999999999999999999, -999999999999999999, 1000000000000000000,
                                    INT64_MAX, INT64_MIN, 12, 1}));
    // Every count of digits around the eight read in one word, with blanks and a sign after them.
    EXPECT_EQ(Json::Deserialize<std::vector<int64_t>>(
                  "[9,10,908,7006,50047,100000,9999999,12345678,87654321,123456789,-12345678,87654321 ,\n40]"),
              (std::vector<int64_t>{9, 10, 908, 7006, 50047, 100000, 9999999, 12345678, 87654321, 123456789, -12345678,
                                    87654321, 40}));
    // Bytes are accepted as a plain array of numbers here, although a byte vector is written as a
    // base64 string.
    EXPECT_EQ(Json::Deserialize<std::vector<uint8_t>>("[0,255]"), (std::vector<uint8_t>{0, 255}));

    struct Failure
    {
        const char* Text;
        const char* Message;
    };
    // The first element of each list is good, so the path '[1]' shows that the failure is reported
    // at the element that caused it. The range in the message is that of the target type, here
    // int. Leading zeros are refused whatever the length: 01 and the eight-digit 00000007 alike.
    for (const Failure& failure : {
             Failure{"[1,3000000000]", "Value 3000000000 is out of range for this integer (-2147483648 to 2147483647). Path '[1]'."},
             Failure{"[1,-3000000000]", "Value -3000000000 is out of range for this integer (-2147483648 to 2147483647). Path '[1]'."},
             Failure{"[1,01]", "Invalid JSON: a number is not valid. Path '[1]'."},
             Failure{"[1,00000007]", "Invalid JSON: a number is not valid. Path '[1]'."},
             Failure{"[1,-]", "Invalid JSON: a number is not valid. Path '[1]'."},
             Failure{"[1,2x]", "Invalid JSON: a number is not valid. Path '[1]'."},
             Failure{"[1,1.5]", "Value 1.5 is not an integer. Path '[1]'."},
         })
    {
        try
        {
            Json::Deserialize<std::vector<int>>(failure.Text);
            // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would leave the
            // test.
            ADD_FAILURE() << failure.Text;
        }
        catch (const JsonException& e)
        {
            EXPECT_EQ(std::string(e.what()), failure.Message) << failure.Text;
        }
    }
    // The same for an unsigned target: the sign is read and the value reported as -1, not wrapped
    // round to 255.
    try
    {
        Json::Deserialize<std::vector<uint8_t>>("[1,-1]");
        ADD_FAILURE();
    }
    catch (const JsonException& e)
    {
        EXPECT_EQ(std::string(e.what()), "Value -1 is out of range for this integer (0 to 255). Path '[1]'.");
    }
}

TEST(JsonDates, ReadTheIsoVariantsAndRefuseTheRest)
{
    // Fixes the local zone at +02:00 while this object lives. The rows with an offset, and the
    // text without one that is read as a DateTimeOffset, depend on it and would otherwise differ
    // from machine to machine.
    Support::ScopedLocalTimeZone zone(TimeSpan(2, 0, 0));
    struct
    {
        const char* Text;
        // A tick is 100 ns, so the seven fraction digits .1234567 are 1234567 ticks. Further
        // digits are cut, not rounded: .123456789 also gives 1234567, where rounding would give
        // 1234568.
        int64_t Ticks; // of the date read; -1 when it must be refused
        DateTimeKind Kind;
    } rows[] = {
        {"2024-03-05T14:07:09Z", DateTime(2024, 3, 5, 14, 7, 9).Ticks(), DateTimeKind::Utc},
        {"2024-03-05T14:07:09.1234567Z", DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567, DateTimeKind::Utc},
        {"2024-03-05T14:07:09.123456789Z", DateTime(2024, 3, 5, 14, 7, 9).Ticks() + 1234567, DateTimeKind::Utc},
        {"2024-03-05 14:07", DateTime(2024, 3, 5, 14, 7, 0).Ticks(), DateTimeKind::Unspecified},
        {"2024-03-05", DateTime(2024, 3, 5).Ticks(), DateTimeKind::Unspecified},
        // An offset becomes local time: 14:07 at +05:30 is 08:37 UTC, 10:37 here.
        {"2024-03-05T14:07:09+0530", DateTime(2024, 3, 5, 10, 37, 9).Ticks(), DateTimeKind::Local},
        {"2024-03-05T14:07:09-01", DateTime(2024, 3, 5, 17, 7, 9).Ticks(), DateTimeKind::Local},
        {"2024-02-30T00:00:00", -1, DateTimeKind::Unspecified},
        {"2024-03-05T24:00:00", -1, DateTimeKind::Unspecified},
        {"2024-03-05T14:07:09+15:00", -1, DateTimeKind::Unspecified},
        {"20240305", -1, DateTimeKind::Unspecified},
        {"2024-03-05T14:07:09Zjunk", -1, DateTimeKind::Unspecified},
    };
    for (const auto& row : rows)
    {
        auto date = TryParseIsoDateTime(row.Text);
        // A negative count marks a text that must be refused; the row ends here because there is
        // no date to look into.
        if (row.Ticks < 0)
        {
            EXPECT_FALSE(date.has_value()) << row.Text;
            continue;
        }
        // ASSERT rather than EXPECT, since the next lines dereference the optional.
        ASSERT_TRUE(date.has_value()) << row.Text;
        EXPECT_EQ(date->Ticks(), row.Ticks) << row.Text;
        EXPECT_EQ(date->Kind(), row.Kind) << row.Text;
    }

    // Reading to a DateTimeOffset keeps the offset of the text, where reading to a DateTime above
    // converts to local time and drops it.
    auto instant = TryParseIsoDateTimeOffset("2024-03-05T14:07:09+05:30");
    ASSERT_TRUE(instant.has_value());
    EXPECT_EQ(instant->Offset(), TimeSpan(5, 30, 0));
    EXPECT_EQ(TryParseIsoDateTimeOffset("2024-03-05T14:07:09")->Offset(), TimeSpan(2, 0, 0)); // the local zone
    // Midnight of the first day at +01:00 is 23:00 UTC of the day before, which lies outside the
    // range of dates although the clock time itself is valid.
    EXPECT_FALSE(TryParseIsoDateTimeOffset("0001-01-01T00:00:00+01:00").has_value()); // before the first instant
}

// The form is an optional sign, days before a dot, hours and minutes, then optional seconds with
// up to seven fraction digits. A lone number counts days: "3" is three days, while "02:03" is two
// hours and three minutes.
TEST(JsonDates, TimeSpansUseTheConstantForm)
{
    struct
    {
        const char* Text;
        // The two ends of the range are not symmetric: the negative one is a tick larger, ...808
        // against ...807. A parser that built the positive value first and then negated it would
        // overflow on the last row.
        int64_t Ticks;
    } rows[] = {
        {"1.02:03:04.5", TimeSpan(1, 2, 3, 4, 500).Ticks()},
        {"-00:01:30", -90 * TimeSpan::TicksPerSecond},
        {"3", 3 * TimeSpan::TicksPerDay},
        {"02:03", TimeSpan(2, 3, 0).Ticks()},
        {"10675199.02:48:05.4775807", INT64_MAX},
        {"-10675199.02:48:05.4775808", INT64_MIN},
    };
    for (const auto& row : rows)
    {
        auto span = TryParseTimeSpan(row.Text);
        ASSERT_TRUE(span.has_value()) << row.Text;
        EXPECT_EQ(span->Ticks(), row.Ticks) << row.Text;
    }
    // In order: an eighth fraction digit, an hour of 24, a minute of 60, a day count past the
    // range, a second dot with no time of day, nothing at all, and a sign with nothing after it.
    for (const char* text : {"00:00:00.12345678", "24:00:00", "1:60", "10675200", "1.2.3", "", "-"})
        EXPECT_FALSE(TryParseTimeSpan(text).has_value()) << text;
    // The smallest span has no positive counterpart in 64 bits, so writing it cannot go through a
    // plain negation either.
    EXPECT_EQ(ToConstantString(TimeSpan::MinValue()), "-10675199.02:48:05.4775808");
    EXPECT_EQ(ToConstantString(TimeSpan::Zero()), "00:00:00");
    // One tick shows that the fraction is written with all seven digits; a span of whole seconds,
    // like the zero above, has no fraction at all.
    EXPECT_EQ(ToConstantString(TimeSpan(1)), "00:00:00.0000001");
}

struct Price
{
    int Amount = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Amount", &Price::Amount),
        };
    }
};

// Holds a list of records, which gives the error tests paths with both indexes and names in them,
// such as [1].Prices[1].Amount.
struct Offer
{
    std::string Title;
    std::vector<Price> Prices;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Title", &Offer::Title),
            Field("Prices", &Offer::Prices),
        };
    }
};

// Reads the text as a list of offers, drops the result and gives back the path of the failure. An
// empty path means the root value itself, so success needs the distinct text "(no failure)".
// Exceptions of other types pass through and fail the calling test.
std::string FailurePath(std::string_view text)
{
    try
    {
        Json::Deserialize<std::vector<Offer>>(text);
    }
    catch (const JsonException& e)
    {
        return e.Path();
    }
    return "(no failure)";
}

TEST(JsonErrors, NameThePathOfTheValueThatFailed)
{
    // Indexes count from zero, and elements that read well before the bad one move the path on:
    // the second offer, its second price, that price's amount.
    EXPECT_EQ(FailurePath("[{},{\"Prices\":[{\"Amount\":1},{\"Amount\":\"x\"}]}]"), "[1].Prices[1].Amount");
    EXPECT_EQ(FailurePath("[{\"Title\":null}]"), "[0].Title"); // required, yet null
    EXPECT_EQ(FailurePath("[{\"Prices\":{}}]"), "[0].Prices");
    // The comma has been read, so the reader already stands at the next element, index 1, when the
    // text ends.
    EXPECT_EQ(FailurePath("[{\"Prices\":[{\"Amount\":1},"), "[0].Prices[1]"); // cut short
    EXPECT_EQ(FailurePath("[{\"Title\":\"a\"} {}]"), "[1]");
    // An object where the list itself was expected: no member or element has been entered, so the
    // path is empty.
    EXPECT_EQ(FailurePath("{}"), "");

    try
    {
        Json::Deserialize<Offer>("{\"Title\":null}");
        FAIL();
    }
    catch (const JsonException& e)
    {
        EXPECT_EQ(std::string(e.what()), "Expected a string, found null. Path 'Title'.");
    }
}

TEST(JsonErrors, AnyBadInputRaisesTheOneErrorType)
{
    // Brackets are balanced, so the depth is the only thing wrong with this text; 200 levels, read
    // at the end of the test, are still accepted.
    std::string deep(300, '[');
    deep += std::string(300, ']');
    for (std::string text : {std::string(""), std::string("{"), std::string("{\"a\":1,}"), std::string("[1] 2"),
                             std::string("\"\xC3\""), std::string("nul"), std::string("01"), deep})
        EXPECT_THROW(Json::Deserialize<JsonValue>(text), JsonException) << text.substr(0, 20);
    EXPECT_NO_THROW(Json::Deserialize<JsonValue>(std::string(200, '[') + std::string(200, ']')));
}

// Hostile texts fail with JsonException at the place where they go wrong, whether the reader
// reads that part or skips it (the path is the member or element being read there).
TEST(JsonErrors, HostileTextsFailWhereTheyGoWrongAlsoInsideSkippedParts)
{
    // Spells the path through nested arrays, each the first element of the one around it: zeros(2)
    // is "[0][0]".
    auto zeros = [](int count) {
        std::string path;
        for (int i = 0; i < count; ++i)
            path += "[0]";
        return path;
    };
    struct Case
    {
        const char* What;
        std::string Text;
        // An error in a member's name is placed at the record, since there is no member yet to
        // name: "[0]". Once the name has been read, even a text that ends right there is placed at
        // the member: "[0].Title".
        std::string Path; // "(none)": the text reads
    } cases[] = {
        // The list and the record are two levels: 254 more reach the bound of 256.
        {"nesting at the bound, skipped", "[{\"X\":" + std::string(254, '[') + std::string(254, ']') + "}]", "(none)"},
        {"nesting past the bound, skipped", "[{\"X\":" + std::string(300, '[') + std::string(300, ']') + "}]",
         "[0].X" + zeros(254)},
        {"number past double", "[{\"Prices\":[{\"Amount\":1e400}]}]", "[0].Prices[0].Amount"},
        {"number past double, skipped", "[{\"X\":-1e400}]", "[0].X"},
        {"tiny number, skipped", "[{\"X\":1e-400}]", "(none)"},
        {"integer past 64 bits", "[{\"Prices\":[{\"Amount\":123456789012345678901234567890}]}]", "[0].Prices[0].Amount"},
        {"lone high surrogate", "[{\"Title\":\"a\\ud800\"}]", "[0].Title"},
        {"lone low surrogate", "[{\"Title\":\"\\udc00b\"}]", "[0].Title"},
        {"lone surrogate in a name", "[{\"\\ud800\":1}]", "[0]"},
        {"lone surrogate, skipped", "[{\"X\":[\"\\udfff\"]}]", "[0].X[0]"},
        {"invalid UTF-8", "[{\"Title\":\"ok\"},{\"Title\":\"a\xff\"}]", "[1].Title"},
        {"invalid UTF-8 in a name", "[{\"T\xc3\":1}]", "[0]"},
        {"overlong UTF-8", "[{\"Title\":\"\xc0\xaf\"}]", "[0].Title"},
        {"control character in a string", "[{\"Title\":\"a\tb\"}]", "[0].Title"},
        {"cut inside an array", "[{\"Prices\":[{\"Amount\":1},", "[0].Prices[1]"},
        {"cut inside a string", "[{\"Title\":\"abc", "[0].Title"},
        {"cut after a name", "[{\"Title\"", "[0].Title"},
        {"cut inside a number", "[{\"Prices\":[{\"Amount\":-", "[0].Prices[0].Amount"},
        {"0 bytes", "", ""},
        {"blanks only", " \n ", ""},
        {"misspelt literal, skipped", "[{\"X\":tru}]", "[0].X"},
        {"bad escape", "[{\"Title\":\"\\q\"}]", "[0].Title"},
        {"text after the value", "[{}] x", ""},
        // The last of two members of the same name wins, as before: not an error.
        {"duplicate member names", "[{\"Title\":\"a\",\"Title\":\"b\"}]", "(none)"},
    };
    // The unknown member "X" is there to be skipped, and skipping still checks what it passes:
    // numbers past double, lone surrogates, misspelt literals and depth fail as they do when read.
    // A number too small for a double, 1e-400, is not an error.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        try
        {
            auto offers = Json::Deserialize<std::vector<Offer>>(c.Text);
            // Reached only if the text was read, so a row that names a path fails here when no
            // exception comes.
            EXPECT_EQ(c.Path, "(none)") << "read";
            // Only the row with duplicate names contains "b" in quotes; it must also show that the
            // later value won.
            if (c.Text.find("\"b\"") != std::string::npos)
            {
                EXPECT_EQ(offers.at(0).Title, "b");
            }
        }
        catch (const JsonException& e)
        {
            EXPECT_EQ(e.Path(), c.Path) << e.what();
        }
    }
    // A JSON value reads the same texts by the same rules.
    try
    {
        // One level past the bound of 256. The array at level 257 is the first element of the
        // 256th, which puts 256 steps of [0] into the path.
        Json::Deserialize<JsonValue>(std::string(257, '[') + std::string(257, ']'));
        ADD_FAILURE() << "read past the bound";
    }
    catch (const JsonException& e)
    {
        EXPECT_EQ(e.Path(), zeros(256));
    }
    // The repeated member is kept once, with its last value, and is not written twice.
    EXPECT_EQ(Json::Deserialize<JsonValue>("{\"a\":1,\"a\":2}").ToJson(), "{\"a\":2}");
    EXPECT_THROW(Json::Deserialize<JsonValue>("{\"a\":[1e400]}"), JsonException);
}

// Small documents share their thread's parser one at a time: two alive at once each keep their
// own text, and a document reads the same again with a second reader.
TEST(JsonDocuments, TwoAliveAtOnceAndOneReadTwice)
{
    // Both documents stay alive until the end of the test and are read in the opposite order to
    // their parsing, so the second parse must leave the text of the first untouched.
    JsonDocument first = JsonDocument::Parse("{\"Title\":\"first\",\"Prices\":[{\"Amount\":1}]}");
    JsonDocument second = JsonDocument::Parse(std::string("[{\"Title\":\"se\\u0063ond\"}]"));
    EXPECT_EQ(Json::Deserialize<std::vector<Offer>>(second).at(0).Title, "second");
    EXPECT_EQ(Json::Deserialize<Offer>(first).Title, "first");
    EXPECT_EQ(Json::Deserialize<Offer>(first).Prices.at(0).Amount, 1);
    // A reader by hand over a document already read twice. Each NextMember is followed by taking
    // or skipping that member's value before the next one is asked for; here Title is skipped so
    // that ReadRaw gives the exact text of Prices.
    JsonReader raw(first);
    raw.BeginObject();
    std::string_view name;
    ASSERT_TRUE(raw.NextMember(name));
    raw.Skip();
    ASSERT_TRUE(raw.NextMember(name));
    EXPECT_EQ(raw.ReadRaw(), "[{\"Amount\":1}]");
}

// Large documents (above what a thread lends its small ones) share one parser kept between
// them: in a row of different sizes (growing it, and one far smaller that makes it again), with
// one still alive while the next is made, and after one that fails, each reads exactly its own
// records.
TEST(JsonDocuments, LargeOnesInARowReadTheirOwnRecords)
{
    // Builds records whose title and amount depend on both seed and index, so text left over from
    // another document cannot pass for the right one. Counts stay below 100000, which keeps the
    // amounts of different seeds apart: seed 1 starts at 100000, seed 2 at 200000.
    auto text = [](int count, int seed)
    {
        std::string json = "[";
        for (int i = 0; i < count; ++i)
            json += (i ? "," : "") + std::string("{\"Title\":\"offer ") + std::to_string(seed) + "-" +
                    std::to_string(i) + "\",\"Prices\":[{\"Amount\":" + std::to_string(seed * 100000 + i) + "}]}";
        return json + "]";
    };
    // Returns nothing because the ASSERT macros leave a function with a bare return. A failed
    // ASSERT ends only this lambda, and the calling test goes on.
    auto expectOwnRecords = [](const JsonDocument& doc, int count, int seed)
    {
        const auto offers = Json::Deserialize<std::vector<Offer>>(doc);
        ASSERT_EQ(offers.size(), static_cast<size_t>(count)) << seed;
        for (int i = 0; i < count; ++i)
        {
            ASSERT_EQ(offers[i].Title, "offer " + std::to_string(seed) + "-" + std::to_string(i));
            ASSERT_EQ(offers[i].Prices.at(0).Amount, seed * 100000 + i);
        }
    };
    const struct
    {
        int Count;
        // Chooses between handing over a string and handing over a view of one. With the view, the
        // string behind it is gone at the end of the statement, so the later reading relies on the
        // document holding its own text.
        bool TakesString;
    } row[] = {{6'000, true}, {20'000, false}, {2'000, true}, {9'000, true}, {30'000, false}};
    int seed = 1;
    for (const auto& parse : row)
    {
        JsonDocument doc = parse.TakesString ? JsonDocument::Parse(text(parse.Count, seed))
                                             : JsonDocument::Parse(std::string_view(text(parse.Count, seed)));
        // Guards the purpose of the test: a document that fell to 64 KiB or less would no longer
        // count as large. A record takes about 50 bytes, so even the smallest count, 2,000, gives
        // about 100 KB.
        ASSERT_GT(doc.Size(), size_t{64} * 1024);
        expectOwnRecords(doc, parse.Count, seed);
        ++seed;
    }

    // Both are parsed before either is read, and the later one is read first, so neither may
    // depend on being the latest document.
    JsonDocument alive = JsonDocument::Parse(text(5'000, 7));
    JsonDocument beside = JsonDocument::Parse(text(8'000, 8));
    expectOwnRecords(beside, 8'000, 8);
    expectOwnRecords(alive, 5'000, 7);

    // The array is complete and the fault comes only at the very end, so the parse fails after
    // nearly all of the text has been gone through.
    EXPECT_THROW(JsonDocument::Parse(text(5'000, 9) + "\"unclosed"), JsonException);
    // The new document is parsed while the old one still lives and only then takes its place. The
    // other document is read once more below, to show that neither the failure nor the replacement
    // reached it.
    alive = JsonDocument::Parse(text(7'000, 10));
    expectOwnRecords(alive, 7'000, 10);
    expectOwnRecords(beside, 8'000, 8);
}

// A record whose members are set by its only constructor, which also checks them.
class HashDate
{
public:
    // Sole way to set the three private members, so reading must collect their values first and
    // then construct. A negative count is refused here, which makes the constructor itself a
    // source of errors while reading.
    HashDate(std::optional<DateTimeOffset> refreshDate, std::optional<std::string> hash, int count)
        : _refreshDate(refreshDate), _hash(std::move(hash)), _count(count)
    {
        if (count < 0)
            throw ArgumentOutOfRangeException("count");
    }

    const std::optional<DateTimeOffset>& RefreshDate() const { return _refreshDate; }
    const std::optional<std::string>& Hash() const { return _hash; }
    int Count() const { return _count; }

    // No constructor parameter: it is assigned after construction, and when the text does not name
    // it this default stays.
    std::string Note = "none";

    // A ReadOnly entry can name an accessor or the private member itself, which is in reach here
    // because the list is part of the class. The three ReadOnly entries stand in the order of the
    // constructor's parameters, with the plain field Note between the second and the third.
    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            ReadOnly("RefreshDate", &HashDate::RefreshDate),
            ReadOnly("Hash", &HashDate::_hash),
            Field("Note", &HashDate::Note),
            ReadOnly("Count", &HashDate::_count),
        };
    }

private:
    std::optional<DateTimeOffset> _refreshDate;
    std::optional<std::string> _hash;
    int _count;
};

TEST(JsonRecords, BuildConstructorBoundRecordsThroughTheirConstructor)
{
    // Names come in another order and in mixed case, and still reach the right parameters; writing
    // the record back uses the declared names and order and keeps the +02:00 offset.
    HashDate read = Json::Deserialize<HashDate>(
        "{\"hash\":\"abc\",\"note\":\"n\",\"REFRESHDATE\":\"2024-01-01T00:00:00+02:00\",\"Count\":2}");
    EXPECT_EQ(read.Hash(), "abc");
    EXPECT_EQ(read.Note, "n");
    EXPECT_EQ(read.Count(), 2);
    ASSERT_TRUE(read.RefreshDate().has_value());
    EXPECT_EQ(read.RefreshDate()->Offset(), TimeSpan(2, 0, 0));
    EXPECT_EQ(Json::Serialize(read),
              "{\"RefreshDate\":\"2024-01-01T00:00:00+02:00\",\"Hash\":\"abc\",\"Note\":\"n\",\"Count\":2}");

    // Missing constructor members are passed their empty value; others keep the default.
    HashDate empty = Json::Deserialize<HashDate>("{}");
    EXPECT_FALSE(empty.RefreshDate().has_value());
    EXPECT_FALSE(empty.Hash().has_value());
    EXPECT_EQ(empty.Note, "none");

    // A null element gives an empty pointer, whereas a null member inside a record gives an empty
    // optional in a record that does exist.
    auto list = Json::Deserialize<std::vector<std::shared_ptr<HashDate>>>("[null,{\"Hash\":null}]");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_FALSE(list[1]->Hash().has_value());

    // The constructor's own refusal is an error of the record, with its path.
    try
    {
        Json::Deserialize<std::vector<HashDate>>("[{},{\"Count\":-1}]");
        FAIL();
    }
    catch (const JsonException& e)
    {
        // The path stops at the record and does not name Count, because the refusal comes from
        // constructing the whole record after its members were read. The original exception stays
        // reachable as the inner one.
        EXPECT_EQ(e.Path(), "[1]");
        EXPECT_NE(TryGetException<ArgumentOutOfRangeException>(e.InnerException()), nullptr);
    }
}

// Names of every length the reader compares in its own way (one byte, a few, one word, two
// words, more), each read whatever the order and spelling, and each refused when one byte differs.
struct Spellings
{
    // The names are 1, 3, 7, 10, 17 and 21 characters long, and each is the beginning of the next,
    // so a comparison that stopped early would mix them up.
    int A = 0;
    int Abc = 0;
    int Abcdefg = 0;
    int Abcdefghij = 0;
    int Abcdefghijklmnopq = 0;
    int Abcdefghijklmnopqrstu = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("A", &Spellings::A),
            Field("Abc", &Spellings::Abc),
            Field("Abcdefg", &Spellings::Abcdefg),
            Field("Abcdefghij", &Spellings::Abcdefghij),
            Field("Abcdefghijklmnopq", &Spellings::Abcdefghijklmnopq),
            Field("Abcdefghijklmnopqrstu", &Spellings::Abcdefghijklmnopqrstu),
        };
    }
};

TEST(JsonRecords, MemberNamesMatchInEverySpellingAndOnlyThose)
{
    // Lays the members out as an array in declared order, so that one comparison covers them all,
    // the untouched ones included.
    auto values = [](const Spellings& read)
    {
        return std::array<int, 6>{read.A,
                                  read.Abc,
                                  read.Abcdefg,
                                  read.Abcdefghij,
                                  read.Abcdefghijklmnopq,
                                  read.Abcdefghijklmnopqrstu};
    };
    struct Case
    {
        const char* What;
        const char* Text;
        // A member missing from the text stays 0, as the longest one does in the row with escapes.
        // In the last row the "A":9 nested in the unknown member x must not be taken for the
        // record's own A.
        std::array<int, 6> Read;
    } cases[] = {
        {"declared, in order",
         R"({"A":1,"Abc":2,"Abcdefg":3,"Abcdefghij":4,"Abcdefghijklmnopq":5,"Abcdefghijklmnopqrstu":6})",
         {1, 2, 3, 4, 5, 6}},
        {"first letters lowered",
         R"({"a":1,"abc":2,"abcdefg":3,"abcdefghij":4,"abcdefghijklmnopq":5,"abcdefghijklmnopqrstu":6})",
         {1, 2, 3, 4, 5, 6}},
        {"reversed, in capitals",
         R"({"ABCDEFGHIJKLMNOPQRSTU":6,"ABCDEFGHIJKLMNOPQ":5,"ABCDEFGHIJ":4,"ABCDEFG":3,"ABC":2,"A":1})",
         {1, 2, 3, 4, 5, 6}},
        {"escaped letters",
         R"({"\u0041":1,"Ab\u0063":2,"\u0061bcdefg":3,"Abcdefghi\u006a":4,"Abcdefghijklmnop\u0071":5})",
         {1, 2, 3, 4, 5, 0}},
        {"unknown members between, blanks around",
         R"({ "x" : [1,{"A":9}] , "A" :1,"y":{},"Abc":2 , "Abcdefg":3})",
         {1, 2, 3, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(values(Json::Deserialize<Spellings>(c.Text)), c.Read);
    }

    // Each member, just where it is expected, with one byte changed (its first, one in the
    // middle, its last), one byte short or one too many: not that member, and the others read.
    const std::string names[] = {
        "A", "Abc", "Abcdefg", "Abcdefghij", "Abcdefghijklmnopq", "Abcdefghijklmnopqrstu"};
    for (size_t changed = 0; changed < 6; ++changed)
    {
        const std::string& name = names[changed];
        // For "Abc" these are "Bbc", "A_c", "Ab_", "Ab" and "Abcx". For the one-letter name the
        // middle and last changes coincide as "_", and the shortened form is the empty name, which
        // must match nothing either.
        const std::string variants[] = {
            "B" + name.substr(1), name.substr(0, name.size() / 2) + "_" + name.substr(name.size() / 2 + 1),
            name.substr(0, name.size() - 1) + "_", name.substr(0, name.size() - 1), name + "x"};
        for (const std::string& variant : variants)
        {
            SCOPED_TRACE(variant);
            std::string text = "{";
            std::array<int, 6> expected{};
            for (size_t i = 0; i < 6; ++i)
            {
                // Keeps the declared order and gives each member its position plus one. With the
                // second name changed to "A_c" the text starts {"A":1,"A_c":2,"Abcdefg":3 and the
                // expected values are 1, 0, 3, 4, 5, 6, so a wrong match and a disturbed neighbour
                // both show.
                text +=
                    (i ? ",\"" : "\"") + (i == changed ? variant : names[i]) + "\":" + std::to_string(i + 1);
                expected[i] = i == changed ? 0 : static_cast<int>(i + 1);
            }
            EXPECT_EQ(values(Json::Deserialize<Spellings>(text + "}")), expected);
        }
    }

    // A broken escape in a name fails at the record's own place, as before.
    try
    {
        // The text is a raw literal, so the JSON really contains \q, which is no JSON escape. The
        // name cannot be completed, and the path stays at the record, [1].
        Json::Deserialize<std::vector<Spellings>>(R"([{"A":1},{"Abc":2,"A\q":1}])");
        FAIL();
    }
    catch (const JsonException& e)
    {
        EXPECT_EQ(e.Path(), "[1]");
        EXPECT_NE(std::string(e.what()).find("invalid escape"), std::string::npos) << e.what();
    }
}

TEST(JsonRecords, KeyValuePairsAndByteArrays)
{
    using Entry = std::pair<std::string, int>;
    EXPECT_EQ(Json::Serialize(std::vector<Entry>{{"a", 1}}), "[{\"Key\":\"a\",\"Value\":1}]");
    // A pair is read by the rules of a record with members Key and Value: any order, any case,
    // unknown members skipped.
    auto entries = Json::Deserialize<std::vector<Entry>>("[{\"value\":2,\"KEY\":\"b\",\"x\":0}]");
    EXPECT_EQ(entries, (std::vector<Entry>{{"b", 2}}));

    // Bytes are written as one base64 string: two bytes give "TWE=" with padding, and no bytes
    // give an empty string, not an empty array.
    EXPECT_EQ(Json::Serialize(std::vector<uint8_t>{}), "\"\"");
    EXPECT_EQ(Json::Serialize(std::vector<uint8_t>{'M', 'a'}), "\"TWE=\"");
    EXPECT_EQ(Json::Deserialize<std::vector<uint8_t>>("\"TWFu\""), (std::vector<uint8_t>{'M', 'a', 'n'}));
    EXPECT_EQ(Json::Deserialize<std::vector<uint8_t>>("[1,255]"), (std::vector<uint8_t>{1, 255}));
    // Three characters are no complete base64 group, and missing padding is not filled in.
    EXPECT_THROW(Json::Deserialize<std::vector<uint8_t>>("\"TWF\""), JsonException);
    EXPECT_THROW(Json::Deserialize<std::vector<uint8_t>>("[256]"), JsonException);
}

// The same two members as a record: read one member at a time.
struct KeyAndValue
{
    // The members bear the names under which a pair is read, so one text suits both types and the
    // two ways of reading can be compared.
    int Key = 0;
    int Value = 0;

    bool operator==(const KeyAndValue&) const = default;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Key", &KeyAndValue::Key),
            Field("Value", &KeyAndValue::Value),
        };
    }
};

TEST(JsonMaps, IntegerPairsReadInOneStepAsMemberByMember)
{
    using Pairs = OrderedMap<std::string, std::pair<int, int>>;
    using Records = OrderedMap<std::string, KeyAndValue>;
    // What a read gives: the entries, or the failure's text and path.
    auto entries = []<typename Map>(const std::string& text, auto numbers)
    {
        try
        {
            std::string read;
            for (const auto& [key, entry] : Json::Deserialize<Map>(text))
            {
                const auto [first, second] = numbers(entry);
                read += key + "=" + std::to_string(first) + "," + std::to_string(second) + ";";
            }
            return read;
        }
        catch (const JsonException& e)
        {
            return std::string("failed at '") + e.Path() + "': " + e.what();
        }
    };
    // The map type cannot be deduced from the arguments, so the call names the lambda's operator()
    // to pass it explicitly.
    auto pairs = [&](const std::string& text)
    { return entries.operator()<Pairs>(text, [](const std::pair<int, int>& pair) { return pair; }); };
    auto records = [&](const std::string& text)
    {
        return entries.operator()<Records>(
            text, [](const KeyAndValue& record) { return std::pair{record.Key, record.Value}; });
    };
    struct Case
    {
        const char* Text;
        // Null stands for a text that must fail; the wording is then not fixed here, only that
        // both ways of reading give the same.
        const char* Read;
    } cases[] = {
        {R"({"A":{"Key":1,"Value":-2},"B":{"key":-30,"value":2147483647}})", "A=1,-2;B=-30,2147483647;"},
        {R"({ "A" : { "Key" : 1 , "Value" : 2 } , "B":{"Key":1,"Value" :2}})", "A=1,2;B=1,2;"},
        {R"({"A":{"Value":2,"Key":1},"B":{"K\u0065y":3,"Value":4}})", "A=1,2;B=3,4;"},
        {R"({"A":{"Key":"1","Value":2.0},"B":{"Key":0,"Value":-0}})", "A=1,2;B=0,0;"},
        {R"({"A":{"Key":1,"Value":2,"X":[3]},"B":{"Key":1},"C":{}})", "A=1,2;B=1,0;C=0,0;"},
        {R"({"A":{"Key":1,"Value":2},"B":{"Key":3,"Value":4},"A":{"Value":5}})", "A=0,5;B=3,4;"},
        {R"({"A":{"Key":1,"Value":2147483648}})", nullptr},
        {R"({"A":{"Key":-2147483649,"Value":2}})", nullptr},
        {R"({"A":{"Key":1,"Value":1234567890123456789}})", nullptr},
        {R"({"A":{"Key":01,"Value":2}})", nullptr},
        {R"({"A":{"Key":1,"Value":1.5}})", nullptr},
        {R"({"A":{"Key":1,"Value":"x"}})", nullptr},
        {R"({"A":{"Key":1,"Value":null}})", nullptr},
        {R"({"A":{"Key":1,"Value":2,}})", nullptr},
        {R"({"A":{"Key":1 "Value":2}})", nullptr},
        {R"({"A":{"Key":1,"Value":2]})", nullptr},
        {R"({"A":{"Key":1,"Value":2})", nullptr},
        {R"({"A":{"Key":1,"Value":2}}})", nullptr},
        {R"({"A":{"Key":1,"Value":2 3}})", nullptr},
        {R"({"A":{"Key":1,"Value":-}})", nullptr},
        {R"({"A":{"Key":1,"Value":tru}})", nullptr},
    };
    // Where a key is repeated the entry is replaced and not merged: "A" read first as 1,2 and then
    // as {"Value":5} ends as 0,5, with Key back at its default, and it keeps its first place
    // before "B".
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Text);
        const std::string read = pairs(c.Text);
        EXPECT_EQ(read, records(c.Text));
        if (c.Read != nullptr)
            EXPECT_EQ(read, c.Read);
        else
            EXPECT_EQ(read.rfind("failed at '", 0), 0u) << read;
    }

    // A key that comes again is read again where it stands, also in a map with a hash index.
    std::string text = "{";
    // Twenty entries k0 to k19, each followed by a comma, so that the repeated k3 can close the
    // object. The count must stay 20 and k3 must remain the fourth entry while holding the new
    // pair 7, 8.
    for (int i = 0; i < 20; ++i)
        text += "\"k" + std::to_string(i) + "\":{\"Key\":" + std::to_string(i) + ",\"Value\":1},";
    text += R"("k3":{"Key":7,"Value":8}})";
    const Pairs map = Json::Deserialize<Pairs>(text);
    ASSERT_EQ(map.Count(), 20u);
    EXPECT_EQ(map.At("k3"), std::make_pair(7, 8));
    EXPECT_EQ(std::next(map.begin(), 3)->first, "k3");
    EXPECT_EQ(map.At("k19"), std::make_pair(19, 1));
}

TEST(JsonValues, KeepOrderAndKindsOfAnyValue)
{
    const std::string text = "{\"b\":1,\"a\":[true,null,1.5,\"x\",{\"z\":-2}],\"big\":18446744073709551615}";
    // Writing the parsed value gives back the same text, which shows that the order of members and
    // the kinds of number survive.
    JsonValue value = JsonValue::Parse(text);
    EXPECT_EQ(value.ToJson(), text);
    EXPECT_EQ(value.Find("b")->GetKind(), JsonValue::Kind::Integer);
    // 18446744073709551615 is the largest uint64_t and lies past int64_t, so it gets the kind
    // Unsigned; numbers that fit int64_t, like the 1 above, are Integer.
    EXPECT_EQ(value.Find("big")->GetKind(), JsonValue::Kind::Unsigned);
    EXPECT_EQ(value.Find("a")->AsArray()[2].AsDouble(), 1.5);
    // The accessors do not convert silently: 1.5 is refused as an integer instead of being cut to
    // 1.
    EXPECT_THROW(value.Find("a")->AsArray()[2].AsInt64(), InvalidOperationException);
    EXPECT_EQ(value.Find("missing"), nullptr);

    // An analytics payload: insertion order, each value of its own kind, keys camel-cased on the hub.
    JsonObject payload;
    payload.Set("Level", 7);
    payload.Set("Currency", "coin");
    // The value stays a float inside the payload. Widened to double it would be written as
    // 0.10000000149011612 and not as 0.1.
    payload.Set("Rate", 0.1f);
    payload.Set("Price", Decimal::Parse("4.90"));
    payload.Set("Level", 8); // replaced where it stands
    EXPECT_EQ(Json::Serialize(payload), "{\"Level\":8,\"Currency\":\"coin\",\"Rate\":0.1,\"Price\":4.90}");
    // The names change only in the output; the payload keeps Level, Currency and so on as they
    // were set.
    EXPECT_EQ(Json::Serialize(JsonValue(payload), JsonOptions::Hub()),
              "{\"level\":8,\"currency\":\"coin\",\"rate\":0.1,\"price\":4.90}");

    Offer offer{"t", {{3}}};
    // Going through a JsonValue follows the same member lists as text does, in both directions.
    EXPECT_EQ(Json::ToValue(offer).ToJson(), "{\"Title\":\"t\",\"Prices\":[{\"Amount\":3}]}");
    EXPECT_EQ(Json::FromValue<Offer>(Json::ToValue(offer)).Prices[0].Amount, 3);
}

TEST(JsonMaps, KeepInsertionOrderAtAnySize)
{
    OrderedMap<int, int> map;
    // Filled from 40 down to 1, so insertion order is the reverse of key order and a map that
    // sorted its keys would be noticed.
    for (int i = 40; i > 0; --i)
        map.Set(i, i * 10);
    map.Set(17, 0);
    // Removing the first entry moves every position behind it, so the lookups that follow show
    // that keys are still found after the shift. The second removal finds nothing and reports
    // false.
    EXPECT_TRUE(map.Remove(40));
    EXPECT_FALSE(map.Remove(40));
    EXPECT_EQ(map.Count(), 39u);
    EXPECT_EQ(map.begin()->first, 39);
    EXPECT_EQ(map.At(17), 0);
    EXPECT_EQ(*map.TryGetValue(1), 10);
    // Add refuses a key that is already there, while Set above replaced the value of 17 in place.
    EXPECT_THROW(map.Add(1, 1), ArgumentException);
    EXPECT_THROW(map.At(99), KeyNotFoundException);

    // Integer keys are written as strings, as JSON demands, and converted back on reading; a key
    // that does not convert is an error placed at that key.
    std::string text = Json::Serialize(map);
    EXPECT_EQ(text.substr(0, 15), "{\"39\":390,\"38\":");
    using IntMap = OrderedMap<int, int>;
    EXPECT_EQ(Json::Deserialize<IntMap>(text), map);
    try
    {
        Json::Deserialize<std::vector<IntMap>>("[{\"1\":1,\"x\":2}]");
        FAIL();
    }
    catch (const JsonException& e)
    {
        EXPECT_EQ(e.Path(), "[0].x"); // the key that is no integer
    }
}

enum class Side
{
    Left = 0,
    Right = 1,
};

// The parameter has no name because only its type matters: it selects the table for this
// enumeration. The table links each value with its text for reading and writing.
constexpr auto EnumMembers(Side)
{
    return Enumeration<Side>({{Side::Left, "Left"}, {Side::Right, "Right"}});
}

// Which has no ByName, so it is written as a number even when the record stands in a member that
// has the flag.
struct Hand
{
    Side Which = Side::Left;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Which", &Hand::Which),
        };
    }
};

// The three members carry the same flag on a plain value, a list and a record, to show how far it
// reaches.
struct Pose
{
    Side Facing = Side::Right;
    std::vector<Side> Turns;
    Hand Grip;

    static constexpr auto JsonMembers()
    {
        using namespace Json;
        return Members{
            Field("Facing", &Pose::Facing, ByName),
            Field("Turns", &Pose::Turns, ByName),
            Field("Grip", &Pose::Grip, ByName),
        };
    }
};

TEST(JsonRecords, NamesEnumerationsOnlyWhereTheMemberSaysSo)
{
    Pose pose{Side::Right, {Side::Left, Side::Right}, {Side::Right}};
    // The flag reaches the member's own values, lists included, never the records it holds.
    EXPECT_EQ(Json::Serialize(pose), "{\"Facing\":\"Right\",\"Turns\":[\"Left\",\"Right\"],\"Grip\":{\"Which\":1}}");
    // The flag governs writing only: a number is accepted where names are written, a name is
    // accepted in Hand where numbers are written, and names match in any case.
    Pose read = Json::Deserialize<Pose>("{\"facing\":\"left\",\"Turns\":[1,\"RIGHT\"],\"Grip\":{\"Which\":\"Right\"}}");
    EXPECT_EQ(read.Facing, Side::Left);
    EXPECT_EQ(read.Turns, (std::vector<Side>{Side::Right, Side::Right}));
    EXPECT_EQ(read.Grip.Which, Side::Right);
    // A name outside the table is an error and does not fall back to the default value.
    EXPECT_THROW(Json::Deserialize<Pose>("{\"Facing\":\"Up\"}"), JsonException);
}

struct Exploding
{
};

} // namespace

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template; the type itself is still visible from here.
template <>
struct Platform::Text::JsonTraits<Exploding>
{
    // Throws on each write, and not a JsonException, so the log test covers an arbitrary failure
    // from within a type's own writer.
    static void Write(JsonWriter&, const Exploding&) { throw InvalidOperationException("cannot"); }
    static void Read(JsonReader& reader, Exploding&) { reader.Skip(); }
};

namespace
{

TEST(JsonForLog, NeverFails)
{
    EXPECT_EQ(Json::ToJsonForLog(Price{5}), "{\"Amount\":5}");
    // The exception is swallowed and a text naming the type takes the place of the JSON, without
    // the type's namespace, so a log call does not disturb the code that makes it.
    EXPECT_EQ(Json::ToJsonForLog(Exploding{}), "<failed to serialize Exploding for log>");
    EXPECT_EQ(Json::ToJsonForLog(std::shared_ptr<Price>()), "null");
}

} // namespace
