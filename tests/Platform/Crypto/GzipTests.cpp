/*
 * Checks gzip compression and decompression against each other and against bytes written by
 * another encoder. GzipCompress makes the inputs of most tests; GzipDecompress reads them back
 * under an explicit output limit, and damage or excess output must surface as
 * InvalidDataException. The damage cases cut or flip bytes at offsets worked out from the gzip
 * layout: a ten-byte header, the deflate data, then an eight-byte trailer.
 */
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/Gzip.h"
#include "Platform/Crypto/SecureRandom.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform::Crypto;

namespace
{

// A finite cap of 64 MiB, far above what the tests that use it produce, so a failure there comes
// from the data and not from the limit.
constexpr size_t NoLimit = 64 * 1024 * 1024;

std::vector<uint8_t> Bytes(std::string_view s)
{
    return {s.begin(), s.end()};
}

// "Summer look\n" as the gzip tool writes it with -9: a file name and a modification time in
// the header, and the maximum-compression flag.
const std::vector<uint8_t> GzipToolOutput = {
    0x1f, 0x8b, 0x08, 0x08, 0xc0, 0x2e, 0x32, 0x66, 0x02, 0x03, 0x6c, 0x6f, 0x6f, 0x6b,
    0x2e, 0x74, 0x78, 0x74, 0x00, 0x0b, 0x2e, 0xcd, 0xcd, 0x4d, 0x2d, 0x52, 0xc8, 0xc9,
    0xcf, 0xcf, 0xe6, 0x02, 0x00, 0x8c, 0x99, 0xf0, 0xc8, 0x0c, 0x00, 0x00, 0x00,
};

// Takes `a` by value, so the caller's vector stays as it was and nested calls can build up several
// members.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(GzipTest, RoundTripsTextEmptyAndIncompressibleData)
{
    const std::string json = R"({"Items":[{"Id":1,"Name":"Robe d’été"},{"Id":2,"Name":"Jupe"}]})";
    const auto compressed = GzipCompress(json);
    // 18 bytes is the smallest possible frame: a 10-byte header plus an 8-byte trailer.
    ASSERT_GE(compressed.size(), 18u);
    EXPECT_EQ(compressed[0], 0x1f);
    EXPECT_EQ(compressed[1], 0x8b);
    EXPECT_EQ(compressed[2], 0x08) << "deflate";
    EXPECT_EQ(GzipDecompress(compressed, NoLimit), Bytes(json));

    EXPECT_TRUE(GzipDecompress(GzipCompress(std::string_view()), NoLimit).empty());

    const auto noise = RandomBytes(300 * 1024); // larger than one output chunk, and it grows
    EXPECT_EQ(GzipDecompress(GzipCompress(noise), NoLimit), noise);
}

TEST(GzipTest, ReadsOtherEncodersStreamsAndConcatenatedMembers)
{
    EXPECT_EQ(GzipDecompress(GzipToolOutput, NoLimit), Bytes("Summer look\n"));
    // A concatenation of gzip members is one gzip stream whose content is the contents joined.
    const auto joined =
        Concat(Concat(GzipToolOutput, GzipCompress(std::string_view())), GzipCompress("Winter look"));
    EXPECT_EQ(GzipDecompress(joined, NoLimit), Bytes("Summer look\nWinter look"));
}

TEST(GzipTest, DamagedStreamsFail)
{
    const auto good = GzipCompress(std::string(5000, 'x') + "tail");
    // The XOR with a non-zero mask always changes the byte. Offset 12 lies just past the ten-byte
    // header; the last eight bytes are the CRC (size - 8 to size - 5) and then the length, so size
    // - 6 hits the CRC and size - 2 the length.
    auto flipped = [&](size_t index)
    {
        auto copy = good;
        copy[index] ^= 0x55;
        return copy;
    };
    const auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
    const struct
    {
        const char* name;
        std::vector<uint8_t> data;
    } cases[] = {
        {"empty", {}},
        {"not gzip", Bytes("{\"plain\":\"json\"}")},
        {"zlib wrapper, not gzip", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {"bad magic", flipped(0)},
        {"damaged data", flipped(12)},
        {"damaged CRC", flipped(good.size() - 6)},
        {"damaged length", flipped(good.size() - 2)},
        {"header only", cut(10)},
        {"cut in the data", cut(good.size() / 2)},
        {"trailer missing", cut(good.size() - 8)},
        {"trailer cut short", cut(good.size() - 1)},
        {"garbage after the stream", Concat(good, Bytes("junk"))},
        {"second member cut short", Concat(good, cut(15))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(GzipDecompress(c.data, NoLimit), InvalidDataException);
    }
}

TEST(GzipTest, OutputBeyondTheLimitIsRefused)
{
    // 16 MiB of zeros compress to a few KiB: the shape of a decompression bomb.
    const size_t size = 16 * 1024 * 1024;
    const auto bomb = GzipCompress(std::vector<uint8_t>(size, 0));
    ASSERT_LT(bomb.size(), 64u * 1024);

    EXPECT_EQ(GzipDecompress(bomb, size).size(), size) << "exactly at the limit is allowed";
    EXPECT_THROW(GzipDecompress(bomb, size - 1), InvalidDataException);
    EXPECT_THROW(GzipDecompress(bomb, 1024 * 1024), InvalidDataException);
    // A limit of zero means no output at all, not an absent limit: one byte fails, and empty
    // content passes.
    EXPECT_THROW(GzipDecompress(GzipCompress("x"), 0), InvalidDataException);
    EXPECT_TRUE(GzipDecompress(GzipCompress(std::string_view()), 0).empty());

    // The limit counts the joined output of all members.
    const auto twoMembers = Concat(GzipCompress("12345"), GzipCompress("67890"));
    // Each member yields 5 bytes, so both would pass a limit of 9 on their own; only the total of
    // 10 breaks it.
    EXPECT_EQ(GzipDecompress(twoMembers, 10).size(), 10u);
    EXPECT_THROW(GzipDecompress(twoMembers, 9), InvalidDataException);
}
