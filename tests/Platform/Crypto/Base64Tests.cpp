#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform::Crypto;

namespace
{

std::vector<uint8_t> Bytes(std::string_view s)
{
    return {s.begin(), s.end()};
}

} // namespace

TEST(Base64Test, Rfc4648Vectors)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors)
    {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Base64Encode(std::string_view(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain));
        // The URL form of the same bytes is the standard text without its padding.
        std::string url = encoded;
        url.erase(url.find_last_not_of('=') + 1);
        EXPECT_EQ(Base64UrlEncode(std::string_view(plain)), url);
        EXPECT_EQ(Base64UrlDecode(url), Bytes(plain));
        EXPECT_EQ(Base64UrlDecode(encoded), Bytes(plain)) << "padding is optional in the URL form";
    }
}

TEST(Base64Test, AlphabetsDifferOnlyInTheLastTwoCharacters)
{
    const std::vector<uint8_t> bytes{0xfb, 0xff, 0xbf, 0xfe};
    EXPECT_EQ(Base64Encode(bytes), "+/+//g==");
    EXPECT_EQ(Base64UrlEncode(bytes), "-_-__g");
    EXPECT_EQ(Base64Decode("+/+//g=="), bytes);
    EXPECT_EQ(Base64UrlDecode("-_-__g"), bytes);
}

TEST(Base64Test, EveryByteValueRoundTrips)
{
    std::vector<uint8_t> all(256 * 3 + 1);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<uint8_t>(i * 7);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    EXPECT_EQ(Base64UrlDecode(Base64UrlEncode(all)), all);
}

TEST(Base64Test, MalformedStandardInputIsAFormatError)
{
    const std::string malformed[] = {
        "Zg",                    // padding missing
        "Zg=",                   // length not a multiple of four
        "Z===",                  // three padding characters
        "====",                  // padding only
        "Zg==Zg==",              // padding inside the text
        "=Zg=",                  // padding at the start
        "Zm9v!A==",              // character outside the alphabet
        " Zg=",                  // whitespace
        "Zm9\nYmFy",             // a line break
        "-_-_",                  // URL alphabet in standard text
        std::string("Zm\0v", 4), // NUL inside
        "Zm\xc3\xa9",            // non-ASCII bytes
    };
    for (const auto& text : malformed)
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64Decode(text), Platform::FormatException);
    }
}

TEST(Base64Test, MalformedUrlInputIsAFormatError)
{
    const std::string malformed[] = {
        "Z",      // a single character left over decodes to no whole byte
        "Zm9vY",  // the same after whole groups
        "Zg=",    // padding that does not complete the group
        "Zm8==",  // too much padding
        "+/+/",   // standard alphabet in URL text
        "Zg.x",   // a separator
        "Zg==Zg", // padding inside the text
    };
    for (const auto& text : malformed)
    {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64UrlDecode(text), Platform::FormatException);
    }
}
