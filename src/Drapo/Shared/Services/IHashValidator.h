#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Drapo/Shared/Detail/Elements.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonSink.h"

namespace Drapo::Shared::Services
{

// A catalogue record with a natural order, the kind whose sets have checksums.
template <typename T>
concept OrderedRecord = requires(const T& a, const T& b)
{
    {
        a.CompareTo(b)
        } -> std::convertible_to<int>;
    T::JsonMembers();
};

namespace Detail
{
template <typename R>
using RecordOf = Shared::Detail::RecordOf<R>;

// A record with an identifier of at most 32 bits, by which its natural order usually goes.
template <typename T>
concept HasSmallIdentifier = requires(const T& record) {
    requires std::is_integral_v<std::remove_cvref_t<decltype(record.Id)>>;
    requires sizeof(record.Id) <= sizeof(int32_t);
};

struct KeyedIndex
{
    uint32_t Key;
    uint32_t Index;
};

// Sorts by key, equal keys in their given order.
void SortByKey(std::vector<KeyedIndex>& entries);

// Puts the positions in natural order through their records' identifiers: sorted by identifier
// (equal ones in the given order), then that order checked against `compare`, one neighbour
// after the other, which the stable natural order alone passes. Leaves the positions as they
// were and answers false when the records' natural order is not that of their identifiers.
template <typename IdOf, typename Compare, typename Prefetch>
bool SortByIdentifier(std::span<size_t> positions, IdOf idOf, Compare compare, Prefetch prefetch)
{
    const size_t count = positions.size();
    if (count > std::numeric_limits<uint32_t>::max())
        return false;
    // The records are read in the order they lie, then in the new order, out of the order they
    // lie: ask for them early.
    constexpr size_t Ahead = 32;
    std::vector<KeyedIndex> keyed(count);
    size_t largest = 0;
    bool all = true;
    for (size_t i = 0; i < count; ++i)
    {
        if (i + Ahead < count)
            prefetch(positions[i + Ahead]);
        // The sign bit flipped, so that unsigned order is the identifiers' order.
        const auto id = static_cast<int32_t>(idOf(positions[i]));
        keyed[i] = {static_cast<uint32_t>(id) ^ 0x80000000u, static_cast<uint32_t>(i)};
        largest = std::max(largest, positions[i]);
        all = all && positions[i] == i;
    }
    // The sorted positions are kept in the entries' indexes once checked.
    if (largest > std::numeric_limits<uint32_t>::max())
        return false;
    SortByKey(keyed);
    if (count == 0)
        return true;
    // With every position in order (a whole set), an entry's index is its position.
    const auto check = [&](auto positionOf) {
        for (size_t i = 0; i < std::min(count, Ahead); ++i)
            prefetch(positionOf(keyed[i].Index));
        uint32_t previousIndex = keyed[0].Index;
        size_t previous = positionOf(previousIndex);
        keyed[0].Index = static_cast<uint32_t>(previous);
        for (size_t i = 1; i < count; ++i)
        {
            if (i + Ahead < count)
                prefetch(positionOf(keyed[i + Ahead].Index));
            const uint32_t index = keyed[i].Index;
            const size_t current = positionOf(index);
            const int order = compare(previous, current);
            if (order > 0 || (order == 0 && previousIndex > index))
                return false;
            keyed[i].Index = static_cast<uint32_t>(current);
            previous = current;
            previousIndex = index;
        }
        return true;
    };
    const bool checked = all ? check([](uint32_t index) { return size_t{index}; })
                             : check([positions](uint32_t index) { return positions[index]; });
    if (!checked)
        return false;
    for (size_t i = 0; i < count; ++i)
        positions[i] = keyed[i].Index;
    return true;
}
} // namespace Detail

// A set of catalogue records: a range of the records themselves or of pointers to them.
template <typename R>
concept CatalogueSet = std::ranges::forward_range<const R&> && OrderedRecord<Detail::RecordOf<R>>;

// A catalogue set as the checksum service sees it, whatever holds its records.
class IHashItems
{
public:
    virtual ~IHashItems() = default;

    virtual size_t Count() const = 0;
    // Puts the positions of items in natural order; items that compare equal keep their order.
    virtual void SortNaturally(std::span<size_t> positions) const = 0;
    // Writes the item's compact JSON text under the declared names.
    virtual void WriteJson(size_t index, Platform::Text::JsonSink& sink) const = 0;
};

// The records of a set, seen through IHashItems. It refers to the caller's records, which must
// outlive it; a null element is refused (ArgumentNullException).
template <typename T>
class HashItems final : public IHashItems
{
public:
    template <CatalogueSet R>
    explicit HashItems(const R& items)
    {
        if constexpr (std::ranges::sized_range<const R&>)
            _items.reserve(std::ranges::size(items));
        for (const auto& element : items)
        {
            const T* item = Shared::Detail::AddressOf(element);
            if (item == nullptr)
                throw Platform::ArgumentNullException("A catalogue set holds a null item.");
            _items.push_back(item);
        }
    }

    size_t Count() const override { return _items.size(); }
    void SortNaturally(std::span<size_t> positions) const override
    {
        const auto less = [this](size_t a, size_t b) { return _items[a]->CompareTo(*_items[b]) < 0; };
        if (std::is_sorted(positions.begin(), positions.end(), less))
            return;
        if constexpr (Detail::HasSmallIdentifier<T>)
        {
            const auto idOf = [this](size_t position) { return _items[position]->Id; };
            const auto compare = [this](size_t a, size_t b) { return _items[a]->CompareTo(*_items[b]); };
            const auto prefetch = [this](size_t position) { __builtin_prefetch(&_items[position]->Id); };
            if (Detail::SortByIdentifier(positions, idOf, compare, prefetch))
                return;
        }
        std::stable_sort(positions.begin(), positions.end(), less);
    }
    void WriteJson(size_t index, Platform::Text::JsonSink& sink) const override
    {
        // The sets are written in the order their items lie: the texts and lists of the items
        // next in line are asked for while this one is written, and the record after them.
        if (index + PrefetchAhead < _items.size())
            Platform::Text::PrefetchJson(*_items[index + PrefetchAhead]);
        if (index + 2 * PrefetchAhead < _items.size())
            __builtin_prefetch(_items[index + 2 * PrefetchAhead]);
        Platform::Text::WriteJson(sink, *_items[index]);
    }

    const T& At(size_t index) const { return *_items[index]; }

private:
    static constexpr size_t PrefetchAhead = 2;

    std::vector<const T*> _items;
};

template <CatalogueSet R>
HashItems(const R&) -> HashItems<Detail::RecordOf<R>>;

// How two sets differ: the positions, in natural order, of the items of the new set that the old
// one lacks or holds in another form, and of the old set's items that the new one lacks likewise.
struct HashDifferences
{
    std::vector<size_t> OnlyInNew;
    std::vector<size_t> OnlyInOld;
};

// The checksums of the catalogue sets, which tell whether the device's copy of a set still equals
// the server's without downloading it again. An item's checksum is the SHA-256 of its compact
// JSON text under the declared names; a set's is the SHA-256 of its items' checksums, in natural
// order (a stable sort), joined without separator; an empty set has the checksum of the empty
// text. Every checksum is 64 lower-case hexadecimal digits, compared exactly.
//
// The templates take any set of catalogue records (records, or pointers to them) and call the
// virtual operations, which fakes override. Implementations hold no state: any thread may call.
class IHashValidator
{
public:
    virtual ~IHashValidator() = default;

    template <CatalogueSet R>
    std::string CalculateHash(const R& items) const
    {
        return CalculateHash(HashItems(items));
    }
    virtual std::string CalculateHash(const IHashItems& items) const = 0;
    // The same over identifiers, sorted ascending, each one's text its decimal digits.
    virtual std::string CalculateHash(std::span<const int32_t> ids) const = 0;

    // Whether the set's checksum is exactly the expected text (an empty text never is).
    template <CatalogueSet R>
    bool IsCacheValid(const R& cache, std::string_view expectedHash) const
    {
        return IsCacheValid(HashItems(cache), expectedHash);
    }
    virtual bool IsCacheValid(const IHashItems& cache, std::string_view expectedHash) const = 0;

    // The items of the new set whose checksum the old set lacks, then those of the old set whose
    // checksum the new one lacks, each in natural order: an item changed in any member is in both,
    // in its new form first and its old form second. The results point into the given sets.
    // Throws ArgumentException when one set holds the same item twice.
    template <CatalogueSet R>
    auto GetValidationDetails(const R& newCollection, const R& oldCollection) const
    {
        using T = Detail::RecordOf<R>;
        HashItems<T> newItems(newCollection);
        HashItems<T> oldItems(oldCollection);
        HashDifferences differences = GetValidationDetails(newItems, oldItems);
        std::pair<std::vector<const T*>, std::vector<const T*>> result;
        for (size_t index : differences.OnlyInNew)
            result.first.push_back(&newItems.At(index));
        for (size_t index : differences.OnlyInOld)
            result.second.push_back(&oldItems.At(index));
        return result;
    }
    virtual HashDifferences GetValidationDetails(const IHashItems& newCollection,
                                                 const IHashItems& oldCollection) const = 0;
};

} // namespace Drapo::Shared::Services
