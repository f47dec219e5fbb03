// The composite formatter: value, format, culture and the expected text, each row worked out by
// hand from the runtime's formatting rules.

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Decimal.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Guid.h"
#include "Platform/Text/Formatter.h"
#include "Platform/Text/Version.h"
#include "Support/ScopedSetting.h"
#include "Support/Text/CultureScope.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Platform;
using namespace Platform::Text;

namespace
{

// The one-byte underlying type matters to the hexadecimal form, which pads to the width of the
// type: Coin prints as 01.
enum class Currency : uint8_t
{
    Diamond = 0,
    Coin = 1,
    Key = 2,
};

// Supplies the names for the values. The unnamed parameter carries no value into the body; its
// type picks the overload for this enum.
constexpr auto EnumMembers(Currency)
{
    using enum Currency;
    return Enumeration<Currency>({{Diamond, "Diamond"}, {Coin, "Coin"}, {Key, "Key"}});
}

enum class Platforms
{
    None = 0,
    iOS = 1,
    Android = 2,
};

// Declared as flags, so a combined value splits into names without asking for it: 3 is 1 + 2 and
// prints "iOS, Android" under a plain {0}. The plain enumeration above does that for the F format.
// None gives zero a name of its own.
constexpr auto EnumMembers(Platforms)
{
    using enum Platforms;
    return FlagsEnumeration<Platforms>({{None, "None"}, {iOS, "iOS"}, {Android, "Android"}});
}

// Returns a reference to the shared culture object. An unknown name throws ArgumentException,
// which ends the test before its rows run.
const CultureInfo& Culture(std::string_view name)
{
    return CultureInfo::GetCulture(name);
}

// One expectation. The call is stored and not yet made, so a row that throws can be reported by
// itself. Line is where the row was written; without it a failure would show just the line of the
// shared check.
struct Row
{
    int Line;
    std::function<std::string()> Actual;
    std::string Expected;
};

// Runs the rows in order and keeps going after a mismatch or an exception, so one run reports all
// the bad rows.
void Check(const std::vector<Row>& rows)
{
    for (const auto& row : rows)
    {
        try
        {
            EXPECT_EQ(row.Actual(), row.Expected) << "row at line " << row.Line;
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << "row at line " << row.Line << " threw " << e.what();
        }
    }
}

class Formatting : public testing::Test
{
protected:
    // One hour ahead of UTC. Rows that print the offset of a date without a kind expect +01:00,
    // and would otherwise depend on the machine's zone.
    Support::ScopedLocalTimeZone zone{TimeSpan(1, 0, 0)};
};

// Has to be a macro: __LINE__ then gives the line of the row. The lambda captures by reference, so
// the rows must run while the test's locals are alive, as they do inside Check.
#define ROW(expected, ...) Row{__LINE__, [&] { return __VA_ARGS__; }, expected}

TEST_F(Formatting, Numbers)
{
    // Differs from en-US in more than separators: infinity is "Infinity" here and "∞" there.
    const auto& inv = CultureInfo::InvariantCulture();
    const auto& en = Culture("en-US");
    const auto& de = Culture("de-DE");
    // French groups digits with the narrow no-break space U+202F and Russian with U+00A0. Both
    // look like a plain space in a failure message, so the rows spell them as escapes.
    const auto& fr = Culture("fr-FR");
    const auto& ru = Culture("ru-RU");
    // The trailing zero is part of the value: the general form prints 12.50, while N1 asks for one
    // decimal and prints 12.5.
    const Decimal price = Decimal::Parse("12.50");
    // Exactly halfway between 2.2 and 2.3. As a Decimal it rounds away from zero to 2.3, where the
    // double 0.25, also an exact tie, goes to the even 0.2.
    const Decimal tie = Decimal::Parse("2.25");
    const Decimal zero = Decimal::Parse("0.00");
    // Rounding depends on the kind of format too: the double 2.5 gives 2 with F0 but 3 with the
    // custom format 0. In custom formats a trailing comma divides by a thousand, so 1234 prints as
    // 1, and the section is chosen after rounding, so 0.01 under 0.0 becomes zero and takes the
    // third one. General format turns scientific when the exponent reaches the precision: 12345
    // has exponent 4, so G3 prints 1.23E+04.
    Check({
        // The system's own texts.
        ROW("5", Format(en, "{0}", 5)),
        ROW("4.99", Format(en, "{0}", 4.99)),
        ROW("4,99", Format(de, "{0}", 4.99)),
        ROW(" 4.99", Format(en, "{0: 0.00}", 4.99)),
        ROW(" 4,99", Format(de, "{0: 0.00}", 4.99)),
        ROW("05", Format(en, "{0:00}", 5)),
        ROW("123", Format(en, "{0:00}", 123)),
        ROW("-05", Format(en, "{0:00}", -5)),
        ROW("1,234,567", Format(en, "{0:N0}", 1234567)),
        ROW("1.234.567", Format(de, "{0:N0}", 1234567)),
        ROW("1\u202F234\u202F567", Format(fr, "{0:N0}", 1234567)),
        ROW("1\u00A0234,5", Format(ru, "{0:N1}", 1234.5)),
        ROW("-1,234.50", Format(en, "{0:N2}", -1234.5)),
        ROW("-9,223,372,036,854,775,808", Format(en, "{0:N0}", INT64_MIN)),
        ROW("3.1", Format(en, "{0:F1}", 3.14159)),
        ROW("3,1", Format(de, "{0:F1}", 3.14159)),
        ROW("7.00", Format(en, "{0:F2}", 7)),
        ROW("07", Format(en, "{0:D2}", 7)),
        ROW("-007", Format(en, "{0:D3}", -7)),
        ROW("FF", Format(en, "{0:X2}", 255)),
        ROW("0A", Format(en, "{0:X2}", 10)),
        ROW("#7F", Format(en, "#{0:X2}", 127)),
        ROW("ff", Format(en, "{0:x}", 255)),
        // Hexadecimal of a negative value is the two's complement of its own type.
        ROW("FFFFFFFF", Format(en, "{0:X}", -1)),
        ROW("FFFF", Format(en, "{0:X}", static_cast<int16_t>(-1))),
        ROW("FFFFFFFFFFFFFFFF", Format(en, "{0:X}", int64_t{-1})),
        ROW("C8", Format(en, "{0:X}", uint8_t{200})),
        // Floating-point values round from their exact binary value, ties to even.
        ROW("0.1", Format(en, "{0:N1}", 0.05)), // 0.05 is a little above 0.05
        ROW("0.2", Format(en, "{0:F1}", 0.25)), // an exact tie
        ROW("0.3", Format(en, "{0:F1}", 0.35)), // a little below 0.35
        ROW("0.12", Format(en, "{0:F2}", 0.125)),
        ROW("2", Format(en, "{0:F0}", 2.5)),
        ROW("4", Format(en, "{0:F0}", 3.5)),
        ROW("-0.0", Format(en, "{0:F1}", -0.04)),
        // Decimals round half away from zero and keep their scale in the general form.
        ROW("2.3", Format(en, "{0:F1}", tie)),
        ROW("12.50", Format(en, "{0}", price)),
        ROW("12,50", Format(de, "{0}", price)),
        ROW("12.5", Format(en, "{0:N1}", price)),
        ROW("0.00", Format(en, "{0}", zero)),
        // General, scientific and round-trip forms.
        ROW("1.23E+004", Format(en, "{0:E2}", 12345.678)),
        ROW("0.000000e+000", Format(en, "{0:e}", 0.0)),
        ROW("1.23E+04", Format(en, "{0:G3}", 12345.678)),
        ROW("1.23E+04", Format(en, "{0:G3}", 12345)),
        ROW("0.000123", Format(en, "{0:G}", 0.000123)),
        ROW("1E-05", Format(en, "{0}", 1e-5)),
        ROW("1E+20", Format(en, "{0}", 1e20)),
        ROW("1,5E-07", Format(de, "{0}", 1.5e-7)),
        ROW("0.1", Format(en, "{0:R}", 0.1)),
        ROW("0.1", Format(en, "{0}", 0.1f)),
        ROW("16777216", Format(en, "{0}", 16777216.0f)),
        ROW("-0", Format(en, "{0}", -0.0)),
        ROW("NaN", Format(en, "{0}", std::numeric_limits<double>::quiet_NaN())),
        ROW("∞", Format(en, "{0:N2}", std::numeric_limits<double>::infinity())),
        ROW("Infinity", Format(inv, "{0}", std::numeric_limits<double>::infinity())),
        ROW("не\u00A0число", Format(ru, "{0}", std::numeric_limits<double>::quiet_NaN())),
        // Custom formats.
        ROW("1,234.57", Format(en, "{0:#,##0.00}", 1234.5678)),
        ROW("1.234,57", Format(de, "{0:#,##0.00}", 1234.5678)),
        ROW("50%", Format(en, "{0:0%}", 0.5)),
        ROW("1", Format(en, "{0:0,}", 1234)),
        ROW("(5)", Format(en, "{0:0;(0)}", -5)),
        ROW("zero", Format(en, "{0:0;(0);zero}", 0)),
        ROW("zero", Format(en, "{0:0.0;(0.0);zero}", 0.01)), // rounds to zero: the zero section
        ROW("", Format(en, "{0:#.##}", 0.0)),
        ROW("2.5", Format(en, "{0:0.##}", 2.5)),
        ROW("2", Format(en, "{0:0.##}", 2.0)),
        ROW("3", Format(en, "{0:0}", 2.5)), // custom formats round half up
        ROW("-00.00", Format(en, "{0:00.00}", -0.001)),
        ROW("1.23e+4", Format(en, "{0:0.00e+0}", 12345)),
        ROW("Nr. 7", Format(en, "{0:'Nr. '0}", 7)),
        ROW("#7", Format(en, "{0:\\#0}", 7)),
    });
}

TEST_F(Formatting, ItemsAlignmentAndArgumentKinds)
{
    const auto& en = Culture("en-US");
    // Parsed from capitals but printed in lower case, with hyphens by default and without them
    // under N.
    const Guid guid = Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E");
    // An empty optional and the null string below both print as empty text instead of failing.
    const std::optional<int> none;
    const std::optional<int> three = 3;
    const char* nothing = nullptr;
    // Doubled braces are literal and are paired from the left: {{{0}}} reads as {{, {0}, }} and
    // gives {5} for 5. A positive width pads on the left and a negative one on the right. "Été"
    // takes five bytes but three characters, so width 4 adds one space. Currency 9 matches no name
    // and prints as its number.
    Check({
        ROW("    1234", Format(en, "{0,8}", 1234)),
        ROW("[1234  ]", Format(en, "[{0,-6}]", 1234)),
        ROW("  7", Format(en, "{0 ,3}", 7)),
        ROW("7  |", Format(en, "{0, -3}|", 7)),
        ROW(" Été", Format(en, "{0,4}", "\xC3\x89t\xC3\xA9")), // alignment counts characters
        ROW("{0}", Format(en, "{{0}}")),
        ROW("{5}", Format(en, "{{{0}}}", 5)),
        ROW("5", Format(en, "{00}", 5)),
        ROW("a 2 a", Format(en, "{0} {1} {0}", "a", 2)),
        ROW("True", Format(en, "{0}", true)),
        ROW("False", Format(en, "{0}", false)),
        ROW("Coin", Format(en, "{0}", Currency::Coin)),
        ROW("1", Format(en, "{0:D}", Currency::Coin)),
        ROW("01", Format(en, "{0:X}", Currency::Coin)),
        ROW("9", Format(en, "{0}", static_cast<Currency>(9))),
        ROW("Coin, Key", Format(en, "{0:F}", static_cast<Currency>(3))),
        ROW("iOS, Android", Format(en, "{0}", static_cast<Platforms>(3))),
        ROW("None", Format(en, "{0}", Platforms::None)),
        ROW("", Format(en, "{0}", none)),
        ROW("3", Format(en, "{0}", three)),
        ROW("", Format(en, "{0}", nothing)),
        ROW("0f8fad5b-d9cb-469f-a165-70867728950e", Format(en, "{0}", guid)),
        ROW("0f8fad5bd9cb469fa16570867728950e", Format(en, "{0:N}", guid)),
        ROW("1.2.3", Format(en, "{0}", Version(1, 2, 3))),
        ROW("text", Format(en, "{0:N2}", std::string("text"))), // a text ignores its format
        ROW("x", Format(en, "{0}", 'x')),
    });
}

TEST_F(Formatting, DatesAndDurations)
{
    const auto& inv = CultureInfo::InvariantCulture();
    const auto& en = Culture("en-US");
    // In a custom date format the slash stands for the culture's date separator, so dd/MM/yyyy
    // prints 05.03.2024 here and 05/03/2024 in the invariant culture.
    const auto& de = Culture("de-DE");
    const auto& fr = Culture("fr-FR");
    // Russian has two forms of a month name: "март" when the month stands alone and "марта" next
    // to a day number.
    const auto& ru = Culture("ru-RU");
    const auto& ja = Culture("ja-JP");
    // Here for its own afternoon marker, "ÖS" where English has PM.
    const auto& tr = Culture("tr-TR");
    // A Tuesday; unspecified kind, so "zzz" shows the local zone (+01:00 in these tests).
    const DateTime date(2024, 3, 5, 14, 7, 9, 123);
    // The same moment without milliseconds. FFF drops trailing zeros, and with no digits left the
    // point before it goes as well.
    const DateTime whole(2024, 3, 5, 14, 7, 9);
    // The kind changes the offset and not the clock time: zzz prints +00:00 and the o format ends
    // in Z.
    const DateTime utc(2024, 3, 5, 14, 7, 9, DateTimeKind::Utc);
    // Most rows print its own clock time with +05:30. The u format converts to UTC first: 14:07:09
    // less 5:30 is 08:37:09Z.
    const DateTimeOffset instant(2024, 3, 5, 14, 7, 9, TimeSpan(5, 30, 0));
    // Days, hours, minutes, seconds and milliseconds, so it prints as 1.02:03:04.5000000. In a
    // custom format hh is the hours part, 02, and not the 26 hours of the whole span.
    const TimeSpan span(1, 2, 3, 4, 500);
    // Ninety seconds carry over into minutes, and the sign stands once in front: -00:01:30.
    const TimeSpan back(0, 0, -90);
    // The percent sign in %d, %K and the like makes a single letter a custom specifier; d alone
    // would name the standard short date. Literal colons and points in a duration format are
    // escaped, and the backslash is doubled once more for the C++ string.
    Check({
        ROW("2024-03-05 14:07:09.123", Format(inv, "{0:yyyy-MM-dd HH:mm:ss.fff}", date)),
        ROW("20240305", Format(inv, "{0:yyyyMMdd}", date)),
        ROW("05/03/2024 14:07:09", Format(inv, "{0:dd/MM/yyyy HH:mm:ss}", date)),
        ROW("05.03.2024 14:07:09", Format(de, "{0:dd/MM/yyyy HH:mm:ss}", date)), // the culture's separator
        ROW("2024-03-05 14:07:09.123 +01:00", Format(inv, "{0:yyyy-MM-dd HH:mm:ss.fff zzz}", date)),
        ROW("2024-03-05 14:07:09.000 +00:00", Format(inv, "{0:yyyy-MM-dd HH:mm:ss.fff zzz}", utc)),
        ROW("2024-03-05, 02:07", Format(en, "{0:yyyy-MM-dd, hh:mm}", date)),
        ROW("3/5/2024 2:07:09 PM", Format(en, "{0}", date)),
        ROW("05.03.2024 14:07:09", Format(de, "{0}", date)),
        ROW("03/05/2024 14:07:09", Format(inv, "{0}", date)),
        ROW("Tuesday, March 5, 2024", Format(en, "{0:D}", date)),
        ROW("вторник, 5 марта 2024 г.", Format(ru, "{0:D}", date)), // the month next to a day
        ROW("март", Format(ru, "{0:MMMM}", date)),
        ROW("mardi 5 mars 2024", Format(fr, "{0:D}", date)),
        ROW("2024年3月5日火曜日", Format(ja, "{0:D}", date)),
        ROW("2:07 PM", Format(en, "{0:t}", date)),
        ROW("ÖS", Format(tr, "{0:tt}", date)),
        ROW("2024-03-05T14:07:09.1230000", Format(en, "{0:o}", date)),
        ROW("2024-03-05T14:07:09.0000000Z", Format(en, "{0:o}", utc)),
        ROW("2024-03-05T14:07:09", Format(de, "{0:s}", date)),
        ROW("14:07:09", Format(en, "{0:HH:mm:ss.FFF}", whole)), // no fraction: no point either
        ROW("14:07:09.12", Format(en, "{0:HH:mm:ss.FF}", date)),
        ROW("5", Format(en, "{0:%d}", date)),
        ROW("3/5/2024 2:07:09 PM +05:30", Format(en, "{0}", instant)),
        ROW("2024-03-05 14:07:09.000 +05:30", Format(inv, "{0:yyyy-MM-dd HH:mm:ss.fff zzz}", instant)),
        ROW("2024-03-05 08:37:09Z", Format(inv, "{0:u}", instant)),
        ROW("+05:30", Format(inv, "{0:%K}", instant)),
        ROW("1.02:03:04.5000000", Format(en, "{0}", span)),
        ROW("-00:01:30", Format(en, "{0:c}", back)),
        ROW("1:2:03:04.5", Format(en, "{0:g}", span)),
        ROW("1:2:03:04,5", Format(de, "{0:g}", span)),
        ROW("0:00:00:05.0000000", Format(en, "{0:G}", TimeSpan(0, 0, 5))),
        ROW("02:03:04", Format(en, "{0:hh\\:mm\\:ss}", span)),
        ROW("03:04.50", Format(en, "{0:mm\\:ss\\.ff}", span)),
        ROW("1", Format(en, "{0:%d}", span)),
    });
}

TEST_F(Formatting, MalformedFormatsAreErrorsOfTheCall)
{
    const auto& en = Culture("en-US");
    const DateTime date(2024, 3, 5);
    // The first calls break the item itself: unclosed or stray braces, an index that is missing,
    // negative or beyond the arguments, an empty width. The rest are well formed but do not suit
    // the value: D and X need an integer, R a floating-point number, and a duration format needs
    // its colon escaped. All must give the same exception type, including the index that is out of
    // range.
    std::vector<std::function<void()>> calls = {
        [&] { Format(en, "{0", 1); },
        [&] { Format(en, "{0:N", 1); },
        [&] { Format(en, "{", 1); },
        [&] { Format(en, "}", 1); },
        [&] { Format(en, "{1}", 1); },
        [&] { Format(en, "{x}", 1); },
        [&] { Format(en, "{ 0}", 1); },
        [&] { Format(en, "{-1}", 1); },
        [&] { Format(en, "{0,}", 1); },
        [&] { Format(en, "{0:{}", 1); },
        [&] { Format(en, "{0:Q}", 1); },
        [&] { Format(en, "{0:D2}", 1.5); },
        [&] { Format(en, "{0:X}", 1.5); },
        [&] { Format(en, "{0:R}", 1); },
        [&] { Format(en, "{0:N100}", 1); },
        [&] { Format(en, "{0:fffffffff}", date); },
        [&] { Format(en, "{0:'abc}", date); },
        [&] { Format(en, "{0:Q}", date); },
        [&] { Format(en, "{0:hh:mm}", TimeSpan(1, 2, 3)); },
        [&] { Format(en, "{0:Z}", Guid()); },
        [&] { Format(en, "{0:N}", Currency::Coin); },
    };
    // The calls carry no line of their own, so the message gives the position in the list, counted
    // from 0.
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_THROW(calls[i](), FormatException) << "call " << i;
}

TEST_F(Formatting, CurrentCultureIsSwitchableAndDefaultsToTheEnvironment)
{
    // Sets the culture used by the calls below that name none.
    Support::ScopedCulture culture("de-DE");
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1.234,5");
    EXPECT_EQ(ToString(2.5), "2,5");
    // A culture passed in wins over the current one, so the point stays although German is
    // current.
    EXPECT_EQ(ToString(2.5, "F2", CultureInfo::InvariantCulture()), "2.50");
    CultureInfo::ResetCurrentCulture();
    // Compared by address with what the environment gives, so the test holds whatever locale the
    // machine runs under.
    EXPECT_EQ(&CultureInfo::CurrentCulture(), &CultureInfo::FromEnvironment());
}

TEST(Cultures, FollowTheLocaleNameWithFallbacks)
{
    // The encoding after the point and the modifier after @ are ignored, and an underscore counts
    // as a hyphen. A region that is not in the table falls back to a culture of the same language,
    // as de_AT does to de-DE, and an unknown language to en-US.
    struct
    {
        const char* Locale;
        const char* Culture;
    } rows[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"fr_FR@euro", "fr-FR"},
        {"pt_BR", "pt-BR"},
        {"ja-JP", "ja-JP"},
        {"C", "en-US"},          // a C or POSIX locale names no culture
        {"C.UTF-8", "en-US"},
        {"POSIX", "en-US"},
        {"", "en-US"},
        {"de_AT.UTF-8", "de-DE"}, // same language
        {"nl_NL.UTF-8", "en-US"}, // a language the table lacks
    };
    for (const auto& row : rows)
        EXPECT_EQ(CultureInfo::FromLocaleName(row.Locale).Name(), row.Culture) << row.Locale;
    // Lookup ignores case and gives the same object as GetCulture, not an equal copy.
    EXPECT_EQ(CultureInfo::Find("DE-de"), &CultureInfo::GetCulture("de-DE"));
    // The two lookups differ on an unknown name: Find returns null for the caller to test,
    // GetCulture throws. Neither falls back to en-US as FromLocaleName does.
    EXPECT_EQ(CultureInfo::Find("xx-YY"), nullptr);
    EXPECT_THROW(CultureInfo::GetCulture("xx-YY"), ArgumentException);
}

} // namespace
