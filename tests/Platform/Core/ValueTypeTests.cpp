/*
 * Checks the text, byte and arithmetic rules of the Guid and Decimal types. Decimal results are
 * mostly compared as printed text, because equality ignores trailing zeros and would hide a wrong
 * scale.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Decimal.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Guid.h"

using namespace Platform;

TEST(Guid, TextFormsAndRuntimeByteOrder)
{
    Guid g = Guid::Parse("00112233-4455-6677-8899-AABBCCDDEEFF");
    EXPECT_EQ(g.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(g.ToString('N'), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(g.ToString('B'), "{00112233-4455-6677-8899-aabbccddeeff}");
    // The first three fields are stored with their low byte first, while the last eight bytes keep
    // the order of the text. Hence 33 leads, 55 opens the second field and 88 stays in place.
    auto bytes = g.ToByteArray();
    EXPECT_EQ(bytes[0], 0x33); // first field little-endian
    EXPECT_EQ(bytes[4], 0x55);
    EXPECT_EQ(bytes[8], 0x88);
    EXPECT_EQ(Guid(bytes), g);
    EXPECT_EQ(Guid::Parse("{00112233-4455-6677-8899-aabbccddeeff}"), g);
    EXPECT_EQ(Guid::Parse("00112233445566778899aabbccddeeff"), g);
    // Covers empty and short text, a letter that is not a hex digit, and a plus sign where a dash
    // belongs.
    for (const char* bad : {"", "0011", "00112233-4455-6677-8899-aabbccddeefg", "00112233+4455-6677-8899-aabbccddeeff"})
        EXPECT_FALSE(Guid::TryParse(bad)) << bad;
    EXPECT_THROW(Guid::Parse("x"), FormatException);
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(Decimal, KeepsScaleAndComparesByValue)
{
    struct Row
    {
        const char* text;
        const char* printed;
    } rows[] = {
        {"12.50", "12.50"}, {"-0.001", "-0.001"}, {"0", "0"}, {"1e3", "1000"}, {"1.5E-2", "0.015"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"0.0000000000000000000000000001", "0.0000000000000000000000000001"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Decimal::Parse(r.text).ToString(), r.printed) << r.text;
    // Equal by value, though each keeps its own number of decimals.
    EXPECT_EQ(Decimal::Parse("1.0"), Decimal::Parse("1.00"));
    EXPECT_LT(Decimal::Parse("-2"), Decimal::Parse("1.5"));
    EXPECT_EQ((Decimal::Parse("1.10") + Decimal::Parse("2.205")).ToString(), "3.305");
    // The scales add up: one decimal times one decimal prints two.
    EXPECT_EQ((Decimal::Parse("1.5") * Decimal::Parse("-2.0")).ToString(), "-3.00");
    EXPECT_EQ((Decimal(1) / Decimal(4)).ToString(), "0.25");
    // The quotient is cut to 28 digits.
    EXPECT_EQ((Decimal(1) / Decimal(3)).ToString(), "0.3333333333333333333333333333");
    // A tie goes to the even neighbour by default, so 2.5 gives 2; passing true rounds it away
    // from zero to 3.
    EXPECT_EQ(Decimal::Parse("2.5").Round().ToString(), "2");
    EXPECT_EQ(Decimal::Parse("2.5").Round(0, true).ToString(), "3");
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(1234.5678).ToString(), "1234.5678");
    EXPECT_DOUBLE_EQ(Decimal::Parse("-3.25").ToDouble(), -3.25);
    // Conversion drops the fraction, so -3.99 gives -3 and not -4.
    EXPECT_EQ(Decimal::Parse("-3.99").ToInt64(), -3);
    EXPECT_THROW(Decimal::Parse("abc"), FormatException);
    EXPECT_THROW(Decimal::MaxValue() + Decimal(1), ArgumentOutOfRangeException);
    EXPECT_THROW(Decimal(1) / Decimal(0), ArgumentException);
}
