#include "Drapo/Shared/Services/Implementations/HashValidator.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "Platform/Crypto/Digests.h"

namespace Drapo::Shared::Services::Implementations
{

namespace
{

// The text checksum appended in lower-case hexadecimal, by a hasher that serves the whole set.
void AppendHash(std::string& out, Platform::Crypto::Sha256Hasher& hasher, std::string_view text)
{
    static constexpr char Digits[] = "0123456789abcdef";
    const Platform::Crypto::Sha256Digest digest = hasher.Hash(text);
    char hex[64];
    for (size_t i = 0; i < digest.size(); ++i)
    {
        hex[2 * i] = Digits[digest[i] >> 4];
        hex[2 * i + 1] = Digits[digest[i] & 0x0F];
    }
    out.append(hex, sizeof hex);
}

// The positions of the items in natural order; items that compare equal keep their input order.
std::vector<size_t> NaturalOrder(const IHashItems& items, std::vector<size_t> positions)
{
    std::stable_sort(
        positions.begin(), positions.end(), [&items](size_t a, size_t b) { return items.Less(a, b); });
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
    // One hasher and one text buffer for the whole set.
    Platform::Crypto::Sha256Hasher hasher;
    std::string checksums;
    checksums.reserve(items.Count() * 64);
    std::string json;
    for (size_t position : NaturalOrder(items, AllPositions(items)))
    {
        json.clear();
        items.AppendJson(position, json);
        AppendHash(checksums, hasher, json);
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
