// Invariant lower case, enumeration names, versions and URIs.

#include <gtest/gtest.h>

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/DateTimeFormatter.h"
#include "Platform/Text/DateTimeParser.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/EnumTraits.h"
#include "Platform/Text/PercentEncoding.h"
#include "Platform/Text/TextCase.h"
#include "Platform/Text/Uri.h"
#include "Platform/Text/Version.h"
#include "Support/Text/CultureScope.h"

using namespace Platform;
using namespace Platform::Text;

namespace
{

// Runs the text helpers on fixed inputs and compares the results with literals. The tests share no
// state; the enumeration tests alone use the two small enums declared between them. Text beyond
// ASCII is spelled as UTF-8 byte escapes, so expected results are compared byte by byte. Refusal
// has two faces here: the Try functions give nullopt, while the parsing functions throw, and
// several tests check both.
TEST(TextCase, LowersWithoutRegardToTheCulture)
{
    // On a Turkish device too, "I" lowers to the plain "i".
    Support::ScopedCulture culture("tr-TR");
    struct
    {
        const char* Text;
        const char* Lower;
    } rows[] = {
        {"TapResearch", "tapresearch"},
        {"ZUDA IRON", "zuda iron"},
        {"\xC4\xB0STANBUL", "istanbul"},                          // İ
        {"\xC3\x89T\xC3\x89", "\xC3\xA9t\xC3\xA9"},               // ÉTÉ
        {"\xD0\x9F\xD0\xA0\xD0\x98", "\xD0\xBF\xD1\x80\xD0\xB8"}, // ПРИ
        {"\xCE\x91\xCE\xA9", "\xCE\xB1\xCF\x89"},                 // ΑΩ
        {"\xC5\x81\xC3\x93"
         "D\xC5\xB9",
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA"},                            // ŁÓDŹ
        {"a1-_\xE6\x97\xA5", "a1-_\xE6\x97\xA5"}, // no case: unchanged
    };
    for (const auto& row : rows)
        EXPECT_EQ(ToLowerInvariant(std::string_view(row.Text)), row.Lower) << row.Text;
}

enum class Currency : uint8_t
{
    Diamond = 0,
    Coin = 1,
};

// The parameter has no name because its type alone picks the overload that supplies this enum's
// names. An enum without such an overload, like the next one, can still be read and written as
// numbers.
constexpr auto EnumMembers(Currency)
{
    using enum Currency;
    return Enumeration<Currency>({{Diamond, "Diamond"}, {Coin, "Coin"}});
}

// Signed on purpose: it has room for -3, whereas the unsigned Currency below has to refuse -1.
enum class Unnamed : int16_t
{
};

TEST(EnumNames, ParseNamesNumbersAndLists)
{
    EXPECT_EQ(EnumTryParse<Currency>("coin"), Currency::Coin);
    // The second argument turns off the default of ignoring case.
    EXPECT_EQ(EnumTryParse<Currency>("coin", false), std::nullopt);
    // A list is combined into one value, with blanks around the names dropped: Coin is 1 and
    // Diamond is 0, so the result stays 1 although Diamond comes last.
    EXPECT_EQ(EnumTryParse<Currency>(" Coin , Diamond "), Currency::Coin);
    // A number needs no matching name, only a fit in the underlying type.
    EXPECT_EQ(EnumTryParse<Currency>("7"), static_cast<Currency>(7));
    EXPECT_EQ(EnumTryParse<Currency>("256"), std::nullopt); // beyond the underlying byte
    EXPECT_EQ(EnumTryParse<Currency>("-1"), std::nullopt);
    EXPECT_EQ(EnumTryParse<Currency>("Gems"), std::nullopt);
    EXPECT_EQ(EnumTryParse<Currency>(""), std::nullopt);
    EXPECT_EQ(EnumTryParse<Unnamed>("-3"), static_cast<Unnamed>(-3));
    EXPECT_EQ(EnumToString(static_cast<Unnamed>(-3)), "-3");
    EXPECT_EQ(EnumName(Currency::Diamond), "Diamond");
    // EnumName reports a missing name as nullopt, while EnumToString above falls back to the
    // digits.
    EXPECT_EQ(EnumName(static_cast<Currency>(5)), std::nullopt);
}

TEST(Versions, CompareByPartsWithMissingPartsLower)
{
    // A missing part counts as -1, so "1.2" sorts below "1.2.0". Parts compare as numbers, which
    // puts 1.9 before 1.10.
    const char* ascending[] = {"1.2", "1.2.0", "1.2.1", "1.2.1.0", "1.9", "1.10", "2.0"};
    for (size_t i = 0; i + 1 < std::size(ascending); ++i)
        EXPECT_LT(Version::Parse(ascending[i]), Version::Parse(ascending[i + 1])) << ascending[i];
    EXPECT_EQ(Version::Parse("01.2"), Version(1, 2));
    // Blanks around a part are ignored, and ToString writes back just the parts that were given.
    EXPECT_EQ(Version::Parse(" 3 . 4 ").ToString(), "3.4");
    EXPECT_EQ(Version::Parse("1.0.0.7").ToString(), "1.0.0.7");
    EXPECT_EQ(Version::Parse("2.10.3").Build(), 3);
    EXPECT_EQ(Version::Parse("2.10").Build(), -1);

    // Two to four parts are accepted, each a plain run of digits; a sign, a letter or an empty
    // part spoils the whole text.
    for (const char* text : {"1", "1.2.3.4.5", "1.a", "", "-1.2", "1..2", "1.2."})
    {
        EXPECT_FALSE(Version::TryParse(text).has_value()) << text;
        EXPECT_THROW(Version::Parse(text), FormatException) << text;
    }
    // The text is well formed but its first part exceeds 2147483647, so the error is one of range
    // and not of format.
    EXPECT_THROW(Version::Parse("99999999999.1"), ArgumentOutOfRangeException);
    // -1 marks an absent part when read, yet it may not be passed in.
    EXPECT_THROW(Version(1, -1), ArgumentOutOfRangeException);
}

TEST(Uris, ParseAbsoluteAddressesStrictly)
{
    // Scheme and host are lowered. Path and query keep their escapes, so ToString can give the
    // address back without changing its meaning.
    Uri uri = Uri::Parse("HTTPS://user@Example.COM:8443/a/b%20c?x=1&y=a%20b+c&flag#frag");
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.UserInfo(), "user");
    EXPECT_EQ(uri.Host(), "example.com");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_FALSE(uri.IsDefaultPort());
    EXPECT_EQ(uri.Path(), "/a/b%20c");
    EXPECT_EQ(uri.Query(), "x=1&y=a%20b+c&flag");
    EXPECT_EQ(uri.Fragment(), "frag");
    // Authority leaves out the user part, which ToString keeps.
    EXPECT_EQ(uri.Authority(), "example.com:8443");
    EXPECT_EQ(uri.ToString(), "https://user@example.com:8443/a/b%20c?x=1&y=a%20b+c&flag#frag");
    using Parameters = std::vector<Uri::QueryParameter>;
    // Decoding happens here: both %20 and + turn into a blank, and a name without "=" gets an
    // empty value. A name that is absent altogether gives nullopt instead.
    EXPECT_EQ(uri.QueryParameters(), (Parameters{{"x", "1"}, {"y", "a b c"}, {"flag", ""}}));
    EXPECT_EQ(uri.GetQueryParameter("y"), "a b c");
    EXPECT_EQ(uri.GetQueryParameter("z"), std::nullopt);

    Uri plain = Uri::Parse("https://example.com");
    EXPECT_EQ(plain.Port(), 443);
    EXPECT_TRUE(plain.IsDefaultPort());
    EXPECT_EQ(plain.Path(), "/");
    // A port equal to the scheme's default is dropped when writing.
    EXPECT_EQ(Uri::Parse("wss://example.com:443/hub").ToString(), "wss://example.com/hub");
    EXPECT_EQ(Uri::Parse("mailto:someone@example.com").Path(), "someone@example.com");
    EXPECT_EQ(Uri::Parse("http://[::1]:5000/").Host(), "[::1]");

    // The whole 127.x.x.x range counts as loopback, but the host must match in full, not just
    // begin like one.
    struct
    {
        const char* Text;
        bool Loopback;
    } hosts[] = {
        {"http://localhost:5000/", true},
        {"http://127.0.0.1/", true},
        {"http://127.10.0.1/", true},
        {"ws://[::1]/", true},
        {"https://evil.example@127.0.0.1/", true}, // the user part is not the host
        {"http://127.0.0.1.evil.example/", false},
        {"http://localhost.evil.example/", false},
        {"http://128.0.0.1/", false},
    };
    for (const auto& row : hosts)
        EXPECT_EQ(Uri::Parse(row.Text).IsLoopback(), row.Loopback) << row.Text;

    // Among the refusals are a scheme starting with a digit, an empty host, an unclosed bracket,
    // and a port that is not a number or exceeds 65535.
    for (const char* text :
         {"", "example.com/a", "://x", "1http://x", "https://a b.example/",
          "https://example.com\\@evil.example/", "https://example.com:99999/", "https://example.com:8a/",
          "https:///path", "http://[::1/", "https://ex\tample.com/", "https://exa<mple.com/"})
    {
        EXPECT_FALSE(Uri::TryCreate(text).has_value()) << text;
    }
    EXPECT_THROW(Uri::Parse("nope"), FormatException);
}

TEST(Uris, PercentEncodeAndBuildQueries)
{
    EXPECT_EQ(Uri::EscapeDataString("a b&c=d/\xC3\xA9~-._"), "a%20b%26c%3Dd%2F%C3%A9~-._");
    // Lower-case hex is accepted, and a broken escape such as %zz or a cut-off %4 stays as
    // written.
    EXPECT_EQ(Uri::UnescapeDataString("a%20b%2fc%zz%4"), "a b/c%zz%4");
    // A whole address keeps its delimiters; only what is not ASCII is escaped.
    EXPECT_EQ(Platform::Text::PercentEncoding::EscapeNonAscii("https://h.example/a b/\xC3\xA9?x=1&y=%2F#f"),
              "https://h.example/a b/%C3%A9?x=1&y=%2F#f");
    std::vector<Uri::QueryParameter> parameters = {{"player id", "42"}, {"lang", "pt-BR"}, {"q", "a+b"}};
    // The plus sign must become %2B; left bare, it would read back as a blank and the round trip
    // below would fail.
    EXPECT_EQ(Uri::BuildQuery(parameters), "player%20id=42&lang=pt-BR&q=a%2Bb");
    Uri built = Uri::Parse("https://example.com/api?" + Uri::BuildQuery(parameters));
    EXPECT_EQ(built.QueryParameters(), parameters);
}

} // namespace

TEST(InvariantDateParseTest, ReadsTheInvariantGeneralFormAndRefusesAnythingElse)
{
    // The month comes first: 03/05 is the fifth of March.
    const DateTime expected(2030, 3, 5, 18, 30, 7);
    EXPECT_EQ(ParseInvariantGeneralDateTime("03/05/2030 18:30:07"), expected);
    EXPECT_EQ(ParseInvariantGeneralDateTime(" 3/5/2030 18:30:07 "), expected) << "short parts and outer blanks";
    EXPECT_EQ(ParseInvariantGeneralDateTime("03/05/2030 18:30"), DateTime(2030, 3, 5, 18, 30, 0));
    EXPECT_EQ(ParseInvariantGeneralDateTime(FormatDateTime(expected, "G", CultureInfo::InvariantCulture())), expected)
        << "what the invariant general format writes reads back";
    EXPECT_EQ(ParseInvariantGeneralDateTime("02/29/2028 00:00:00").Kind(), DateTimeKind::Unspecified);
    // Each text breaks one rule, such as month 13, 30 February, a two-digit year, hour 24, a
    // trailing PM or a missing time.
    for (const char* bad : {"", "2030-03-05 18:30:07", "05.03.2030 18:30:07", "13/05/2030 10:00:00",
                            "02/30/2030 10:00:00", "03/05/30 10:00:00", "03/05/2030 24:00:00", "03/05/2030 10:00:00 PM",
                            "03/05/2030"})
        EXPECT_THROW(ParseInvariantGeneralDateTime(bad), FormatException) << bad;
}
