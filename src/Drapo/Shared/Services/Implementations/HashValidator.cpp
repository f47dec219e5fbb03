#include "Drapo/Shared/Services/Implementations/HashValidator.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "Platform/Crypto/Digests.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Drapo::Shared::Services::Detail
{

void SortByKey(std::vector<KeyedIndex>& entries)
{
    // Least significant byte first; each pass keeps the order of equal bytes, and a pass whose
    // byte is the same for every entry is left out. The four bytes are counted in one read.
    size_t starts[4][257] = {};
    for (const KeyedIndex& entry : entries)
    {
        ++starts[0][(entry.Key & 0xFF) + 1];
        ++starts[1][((entry.Key >> 8) & 0xFF) + 1];
        ++starts[2][((entry.Key >> 16) & 0xFF) + 1];
        ++starts[3][(entry.Key >> 24) + 1];
    }
    std::vector<KeyedIndex> moved;
    for (int pass = 0; pass < 4; ++pass)
    {
        size_t* begin = starts[pass];
        if (std::find(begin + 1, begin + 257, entries.size()) != begin + 257)
            continue;
        if (moved.empty())
            moved.resize(entries.size());
        for (size_t digit = 1; digit < 257; ++digit)
            begin[digit] += begin[digit - 1];
        const int shift = 8 * pass;
        for (const KeyedIndex& entry : entries)
            moved[begin[(entry.Key >> shift) & 0xFF]++] = entry;
        entries.swap(moved);
    }
}

} // namespace Drapo::Shared::Services::Detail

namespace Drapo::Shared::Services::Implementations
{

namespace
{

constexpr size_t HexChecksumSize = 64;
// The two lower-case hexadecimal digits of every byte.
struct HexPairTable
{
    char Digits[512] = {};
    constexpr HexPairTable()
    {
        constexpr char digits[] = "0123456789abcdef";
        for (int b = 0; b < 256; ++b)
        {
            Digits[2 * b] = digits[b >> 4];
            Digits[2 * b + 1] = digits[b & 0x0F];
        }
    }
};
constexpr HexPairTable HexPairs;

// The checksum in lower-case hexadecimal, written at `hex` (64 characters).
void WriteHex(char* hex, const Platform::Crypto::Sha256Digest& digest)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time: their high and low halves interleaved, then each half's digit.
    const __m128i low = _mm_set1_epi8(0x0F);
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i letters = _mm_set1_epi8('a' - '0' - 10);
    const auto digits = [&](__m128i halves) {
        const __m128i aboveNine = _mm_and_si128(_mm_cmpgt_epi8(halves, nine), letters);
        return _mm_add_epi8(_mm_add_epi8(halves, zero), aboveNine);
    };
    for (size_t i = 0; i < digest.size(); i += 16)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digest.data() + i));
        const __m128i high = _mm_and_si128(_mm_srli_epi16(bytes, 4), low);
        const __m128i lowHalves = _mm_and_si128(bytes, low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 2 * i), digits(_mm_unpacklo_epi8(high, lowHalves)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(hex + 2 * i + 16), digits(_mm_unpackhi_epi8(high, lowHalves)));
    }
#else
    if constexpr (std::endian::native == std::endian::little)
    {
        // Four bytes' digits at a time, in one store.
        for (size_t i = 0; i < digest.size(); i += 4)
        {
            uint64_t word = 0;
            for (size_t j = 0; j < 4; ++j)
            {
                uint16_t pair;
                std::memcpy(&pair, HexPairs.Digits + 2 * digest[i + j], 2);
                word |= static_cast<uint64_t>(pair) << (16 * j);
            }
            std::memcpy(hex + 2 * i, &word, sizeof word);
        }
    }
    else
    {
        for (size_t i = 0; i < digest.size(); ++i)
            std::memcpy(hex + 2 * i, HexPairs.Digits + 2 * digest[i], 2);
    }
#endif
}

void AppendHash(std::string& out, Platform::Crypto::Sha256Hasher& hasher, std::string_view text)
{
    char hex[HexChecksumSize];
    WriteHex(hex, hasher.Hash(text));
    out.append(hex, sizeof hex);
}

// The item checksums of a set, one after another by one hasher: each item's text is written
// into the sink's blocks, which go to the hasher whole as they fill, and the rest at the end.
class ItemHasher
{
public:
    ItemHasher() : _sink(SinkBlocks, &Consume, &_hasher) {}

    Platform::Crypto::Sha256Digest Hash(const IHashItems& items, size_t index)
    {
        _hasher.Begin();
        _sink.Clear();
        items.WriteJson(index, _sink);
        _hasher.Update(_sink.Pending());
        return _hasher.Final();
    }

    Platform::Crypto::Sha256Digest Hash(void (*write)(Platform::Text::JsonSink&, const void*), const void* value)
    {
        _hasher.Begin();
        _sink.Clear();
        write(_sink, value);
        _hasher.Update(_sink.Pending());
        return _hasher.Final();
    }

    Platform::Crypto::Sha256Hasher& Hasher() { return _hasher; }

private:
    // Room for a usual catalogue record whole (a clothes item's text is about 350 bytes).
    static constexpr size_t SinkBlocks = 64;

    static void Consume(void* hasher, std::string_view bytes)
    {
        static_cast<Platform::Crypto::Sha256Hasher*>(hasher)->Update(bytes);
    }

    Platform::Crypto::Sha256Hasher _hasher;
    Platform::Text::JsonSink _sink;
};

// The positions of the items in natural order; items that compare equal keep their input order.
std::vector<size_t> NaturalOrder(const IHashItems& items, std::vector<size_t> positions)
{
    items.SortNaturally(positions);
    return positions;
}

std::vector<size_t> AllPositions(const IHashItems& items)
{
    std::vector<size_t> positions(items.Count());
    std::iota(positions.begin(), positions.end(), size_t{0});
    return positions;
}

// Item checksum to position; the same item twice is the caller's error.
std::unordered_map<std::string, size_t> ByChecksum(const IHashItems& items)
{
    std::unordered_map<std::string, size_t> map;
    map.reserve(items.Count());
    ItemHasher hasher;
    for (size_t i = 0; i < items.Count(); ++i)
    {
        std::string checksum(HexChecksumSize, '\0');
        WriteHex(checksum.data(), hasher.Hash(items, i));
        if (!map.emplace(std::move(checksum), i).second)
            throw Platform::ArgumentException("An item with the same key has already been added.");
    }
    return map;
}

std::vector<size_t> Missing(const IHashItems& items,
                            const std::unordered_map<std::string, size_t>& own,
                            const std::unordered_map<std::string, size_t>& other)
{
    std::vector<size_t> positions;
    for (const auto& [checksum, position] : own)
        if (!other.contains(checksum))
            positions.push_back(position);
    // The input order first, then the natural order, as a stable sort of the set would give.
    std::sort(positions.begin(), positions.end());
    return NaturalOrder(items, std::move(positions));
}

} // namespace

std::string HashValidator::Hash(std::string_view value)
{
    std::string out;
    out.reserve(64);
    Platform::Crypto::Sha256Hasher hasher;
    AppendHash(out, hasher, value);
    return out;
}

std::string HashValidator::HashWritten(void (*write)(Platform::Text::JsonSink&, const void*), const void* value)
{
    ItemHasher hasher;
    std::string out(HexChecksumSize, '\0');
    WriteHex(out.data(), hasher.Hash(write, value));
    return out;
}

std::string HashValidator::CalculateHash(const IHashItems& items) const
{
    // One hasher and one block buffer for the whole set. The items are visited in the order they
    // lie, not chased across memory in the natural order, and their digests kept in that order;
    // the set's text, their checksums in natural order, is then written a block buffer at a time,
    // the digests asked for a little ahead of their turn.
    const size_t count = items.Count();
    const std::vector<size_t> order = NaturalOrder(items, AllPositions(items));
    ItemHasher hasher;
    std::vector<Platform::Crypto::Sha256Digest> digests(count);
    for (size_t position = 0; position < count; ++position)
        digests[position] = hasher.Hash(items, position);
    Platform::Crypto::Sha256Hasher& setHasher = hasher.Hasher();
    setHasher.Begin();
    constexpr size_t ChecksumsPerBuffer = 64;
    constexpr size_t Ahead = 16;
    char buffer[ChecksumsPerBuffer * HexChecksumSize];
    for (size_t rank = 0; rank < count;)
    {
        const size_t end = std::min(count, rank + ChecksumsPerBuffer);
        char* at = buffer;
        for (; rank < end; ++rank, at += HexChecksumSize)
        {
            if (rank + Ahead < count)
                __builtin_prefetch(&digests[order[rank + Ahead]]);
            WriteHex(at, digests[order[rank]]);
        }
        setHasher.Update(std::string_view(buffer, static_cast<size_t>(at - buffer)));
    }
    std::string out(HexChecksumSize, '\0');
    WriteHex(out.data(), setHasher.Final());
    return out;
}

std::string HashValidator::CalculateHash(std::span<const int32_t> ids) const
{
    std::vector<int32_t> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    Platform::Crypto::Sha256Hasher hasher;
    std::string checksums;
    checksums.reserve(sorted.size() * 64);
    for (int32_t id : sorted)
        AppendHash(checksums, hasher, std::to_string(id));
    std::string out;
    out.reserve(64);
    AppendHash(out, hasher, checksums);
    return out;
}

bool HashValidator::IsCacheValid(const IHashItems& cache, std::string_view expectedHash) const
{
    return !expectedHash.empty() && CalculateHash(cache) == expectedHash;
}

HashDifferences HashValidator::GetValidationDetails(const IHashItems& newCollection,
                                                    const IHashItems& oldCollection) const
{
    const auto newMap = ByChecksum(newCollection);
    const auto oldMap = ByChecksum(oldCollection);
    return {Missing(newCollection, newMap, oldMap), Missing(oldCollection, oldMap, newMap)};
}

} // namespace Drapo::Shared::Services::Implementations
