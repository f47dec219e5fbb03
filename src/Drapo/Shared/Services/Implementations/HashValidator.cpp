#include "Drapo/Shared/Services/Implementations/HashValidator.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "Platform/Crypto/Digests.h"

namespace Drapo::Shared::Services::Implementations
{

namespace
{

constexpr size_t HexChecksumSize = 64;

// The text checksum in lower-case hexadecimal, written at `hex` (64 characters), by a hasher
// that serves the whole set.
void WriteHash(char* hex, Platform::Crypto::Sha256Hasher& hasher, std::string_view text)
{
    static constexpr char Digits[] = "0123456789abcdef";
    const Platform::Crypto::Sha256Digest digest = hasher.Hash(text);
    for (size_t i = 0; i < digest.size(); ++i)
    {
        hex[2 * i] = Digits[digest[i] >> 4];
        hex[2 * i + 1] = Digits[digest[i] & 0x0F];
    }
}

void AppendHash(std::string& out, Platform::Crypto::Sha256Hasher& hasher, std::string_view text)
{
    char hex[HexChecksumSize];
    WriteHash(hex, hasher, text);
    out.append(hex, sizeof hex);
}

// The positions of the items in natural order; items that compare equal keep their input order.
std::vector<size_t> NaturalOrder(const IHashItems& items, std::vector<size_t> positions)
{
    const auto less = [&items](size_t a, size_t b) { return items.Less(a, b); };
    if (!std::is_sorted(positions.begin(), positions.end(), less))
        std::stable_sort(positions.begin(), positions.end(), less);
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
    Platform::Crypto::Sha256Hasher hasher;
    std::string json;
    for (size_t i = 0; i < items.Count(); ++i)
    {
        json.clear();
        items.AppendJson(i, json);
        std::string checksum;
        AppendHash(checksum, hasher, json);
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

std::string HashValidator::CalculateHash(const IHashItems& items) const
{
    // One hasher and one text buffer for the whole set. The items are visited in the order they
    // lie (not chasing them across memory in the natural order); each one's checksum is written
    // at its place in the natural order.
    const size_t count = items.Count();
    const std::vector<size_t> order = NaturalOrder(items, AllPositions(items));
    std::vector<size_t> place(count);
    for (size_t rank = 0; rank < count; ++rank)
        place[order[rank]] = rank;
    Platform::Crypto::Sha256Hasher hasher;
    std::string checksums(count * HexChecksumSize, '\0');
    std::string json;
    for (size_t position = 0; position < count; ++position)
    {
        json.clear();
        items.AppendJson(position, json);
        WriteHash(checksums.data() + place[position] * HexChecksumSize, hasher, json);
    }
    std::string out;
    out.reserve(64);
    AppendHash(out, hasher, checksums);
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
