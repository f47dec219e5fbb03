#include "Platform/Crypto/Digests.h"
#include "Platform/Crypto/SecretTag.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform::Crypto;

namespace
{

struct DigestCase
{
    const char* name;
    std::string (*hex)(std::string_view, HexCase);
    std::string input;
    const char* lowerHex; // from the published test vectors, or sha256sum / sha1sum / md5sum
};

void PrintTo(const DigestCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string Sha256Of(std::string_view t, HexCase c)
{
    return Sha256Hex(t, c);
}
std::string Sha1Of(std::string_view t, HexCase c)
{
    return Sha1Hex(t, c);
}
std::string Md5Of(std::string_view t, HexCase c)
{
    return Md5Hex(t, c);
}

// Curly apostrophe, accents, a dash, CJK and an emoji: 33 UTF-8 bytes of one to four bytes each.
const std::string NonAscii = "Robe d’été — 夏の花 👗";
const std::string WithNul("a\0b", 3);

const DigestCase Cases[] = {
    {"Sha256Abc", Sha256Of, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"Sha256Empty", Sha256Of, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"Sha256TwoBlocks", Sha256Of, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"Sha256NonAsciiAsUtf8", Sha256Of, NonAscii,
     "f4bf7177651c506c5e10c8a1f25069355313d19a3ee38ff67b1fabfc04717970"},
    // A text is hashed by its length, not up to its first NUL.
    {"Sha256EmbeddedNul", Sha256Of, WithNul,
     "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
    {"Sha1Abc", Sha1Of, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {"Sha1Empty", Sha1Of, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
    {"Sha1TwoBlocks", Sha1Of, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    {"Md5Empty", Md5Of, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {"Md5Abc", Md5Of, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"Md5MessageDigest", Md5Of, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"Md5NonAsciiAsUtf8", Md5Of, NonAscii, "a486b15455c67880581945fe6f69817a"},
};

class DigestVectorTest : public testing::TestWithParam<DigestCase>
{
};

std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

TEST_P(DigestVectorTest, MatchesVectorInBothLetterCases)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.hex(c.input, HexCase::Lower), c.lowerHex);
    EXPECT_EQ(c.hex(c.input, HexCase::Upper), Upper(c.lowerHex));
}

INSTANTIATE_TEST_SUITE_P(Vectors, DigestVectorTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DigestTest, NonAsciiFixtureIsTheExpectedUtf8)
{
    // Guards the vectors above against a source file saved in another encoding.
    EXPECT_EQ(NonAscii.size(), 33u);
}

TEST(DigestTest, BytesAndTextFormsAgree)
{
    const std::vector<uint8_t> bytes{'a', 'b', 'c'};
    EXPECT_EQ(Sha256(bytes), Sha256("abc"));
    EXPECT_EQ(Sha1Hex(bytes, HexCase::Upper), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(Md5Hex(bytes, HexCase::Upper), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(ToHex(Sha256(bytes), HexCase::Lower), Sha256Hex("abc", HexCase::Lower));
}

TEST(DigestTest, AReusedHasherGivesEachTextItsOwnDigest)
{
    Sha256Hasher hasher;
    for (std::string_view text : {std::string_view("abc"), std::string_view(""), std::string_view(NonAscii), std::string_view("abc")})
        EXPECT_EQ(hasher.Hash(text), Sha256(text)) << text;
}

// A text taken in pieces (whole blocks, partial ones, empty ones, one byte) has the digest of the
// whole text, and a hasher left in the middle of one starts the next text afresh.
TEST(DigestTest, ATextTakenInPiecesHasTheDigestOfTheWhole)
{
    std::string text;
    for (int i = 0; i < 700; ++i)
        text += static_cast<char>('a' + i % 26);
    text += NonAscii;
    Sha256Hasher hasher;
    for (size_t piece : {size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{128}, size_t{500}, text.size()})
    {
        hasher.Begin();
        hasher.Update(std::string_view());
        for (size_t at = 0; at < text.size(); at += piece)
            hasher.Update(std::string_view(text).substr(at, piece));
        EXPECT_EQ(hasher.Final(), Sha256(text)) << piece;
    }
    hasher.Begin();
    EXPECT_EQ(hasher.Final(), Sha256(""));
    hasher.Begin();
    hasher.Update(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), 100));
    EXPECT_EQ(hasher.Hash("abc"), Sha256("abc"));
    hasher.Begin();
    hasher.Update(std::string_view(text).substr(0, 100));
    hasher.Begin();
    hasher.Update("abc");
    EXPECT_EQ(hasher.Final(), Sha256("abc"));
}

TEST(DigestTest, LongInput)
{
    // The million-"a" vector: a digest over many blocks.
    EXPECT_EQ(Sha256Hex(std::string(1'000'000, 'a'), HexCase::Lower),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(DigestTest, ToHexWritesTwoDigitsPerByte)
{
    const std::vector<uint8_t> bytes{0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(ToHex(bytes, HexCase::Lower), "000fa0ff");
    EXPECT_EQ(ToHex(bytes, HexCase::Upper), "000FA0FF");
    EXPECT_EQ(ToHex({}, HexCase::Lower), "");
}

// A secret's tag is short, the same for the whole run, its own for each secret, and not a plain
// digest of the secret (that would confirm a guess).
TEST(SecretTagTest, ShortStableWithinTheRunAndKeyed)
{
    const std::string secret = "4f1c0e9a2b7d4c8e9f00112233445566";
    const std::string tag = Platform::Crypto::SecretTag(secret);
    ASSERT_EQ(tag.size(), 9u);
    EXPECT_EQ(tag[0], '#');
    EXPECT_EQ(tag.find_first_not_of("0123456789abcdef", 1), std::string::npos) << tag;
    EXPECT_EQ(Platform::Crypto::SecretTag(secret), tag);
    EXPECT_NE(Platform::Crypto::SecretTag(secret + "0"), tag);
    const std::string plain = Platform::Crypto::Sha256Hex(secret, Platform::Crypto::HexCase::Lower);
    EXPECT_NE(tag.substr(1), plain.substr(0, 8));
    EXPECT_EQ(plain.find(tag.substr(1)), std::string::npos);
}
