#pragma once

// A map that keeps its entries in the order they were added, the map of wire data: the server
// writes its maps in their enumeration order and the item checksums depend on that order, so a
// map read from JSON is written back exactly as it arrived. Setting an existing key replaces its
// value in place; removing a key keeps the order of the others.
//
// Lookups scan the entries while the map is small and use a hash index once it grows; the index
// is kept up to date by the modifying operations only, so concurrent readers of a map that
// nobody modifies are safe.

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Core/Exceptions.h"

namespace Platform::Text
{

template <typename K, typename V>
class OrderedMap
{
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& entry : entries)
            Set(entry.first, entry.second);
    }

    size_t Count() const { return _entries.size(); }
    bool IsEmpty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool ContainsKey(const K& key) const { return IndexOf(key) != npos; }

    V* TryGetValue(const K& key)
    {
        size_t i = IndexOf(key);
        return i == npos ? nullptr : &_entries[i].second;
    }
    const V* TryGetValue(const K& key) const
    {
        size_t i = IndexOf(key);
        return i == npos ? nullptr : &_entries[i].second;
    }

    // Throws KeyNotFoundException when the key is absent.
    const V& At(const K& key) const
    {
        if (const V* value = TryGetValue(key))
            return *value;
        throw KeyNotFoundException();
    }
    V& At(const K& key)
    {
        if (V* value = TryGetValue(key))
            return *value;
        throw KeyNotFoundException();
    }

    // The value of the key, added at the end with its default value when absent.
    V& operator[](const K& key)
    {
        size_t i = IndexOf(key);
        if (i != npos)
            return _entries[i].second;
        Append(key, V{});
        return _entries.back().second;
    }

    // The value of the key made default again where it stands, or added at the end with its
    // default value when absent (a key given as anything K compares with: no K made to look).
    template <typename KeyArg>
    V& SetDefault(const KeyArg& key)
    {
        size_t i = IndexOfKey(key);
        if (i != npos)
        {
            _entries[i].second = V{};
            return _entries[i].second;
        }
        Append(K(key), V{});
        return _entries.back().second;
    }

    // Throws ArgumentException when the key is present already.
    void Add(K key, V value)
    {
        if (!TryAdd(std::move(key), std::move(value)))
            throw ArgumentException("An item with the same key has already been added.");
    }

    bool TryAdd(K key, V value)
    {
        if (IndexOf(key) != npos)
            return false;
        Append(std::move(key), std::move(value));
        return true;
    }

    // Replaces the value of a present key where it stands, or adds the entry at the end.
    void Set(K key, V value)
    {
        size_t i = IndexOf(key);
        if (i != npos)
            _entries[i].second = std::move(value);
        else
            Append(std::move(key), std::move(value));
    }

    bool Remove(const K& key)
    {
        size_t i = IndexOf(key);
        if (i == npos)
            return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        RebuildIndex();
        return true;
    }

    void Clear()
    {
        _entries.clear();
        _index.clear();
    }

    void Reserve(size_t count) { _entries.reserve(count); }

    // Equal when both hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    static constexpr size_t IndexThreshold = 16;

    size_t IndexOf(const K& key) const { return IndexOfKey(key); }

    template <typename KeyArg>
    size_t IndexOfKey(const KeyArg& key) const
    {
        if (!_index.empty())
        {
            auto it = [&]
            {
                if constexpr (std::is_same_v<KeyArg, K>)
                    return _index.find(key);
                else
                    return _index.find(K(key));
            }();
            return it == _index.end() ? npos : it->second;
        }
        if constexpr (std::is_same_v<K, std::string> && std::is_convertible_v<const KeyArg&, std::string_view>)
        {
            // Texts of the same length told apart by their last byte before the rest is compared
            // (the keys read are often numbers of a few digits).
            const std::string_view text(key);
            const size_t size = text.size();
            for (size_t i = 0; i < _entries.size(); ++i)
            {
                const std::string& entry = _entries[i].first;
                if (entry.size() == size &&
                    (size == 0 ||
                     (entry[size - 1] == text[size - 1] && std::memcmp(entry.data(), text.data(), size - 1) == 0)))
                    return i;
            }
            return npos;
        }
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].first == key)
                return i;
        return npos;
    }

    template <typename KeyArg, typename ValueArg>
    void Append(KeyArg&& key, ValueArg&& value)
    {
        _entries.emplace_back(std::forward<KeyArg>(key), std::forward<ValueArg>(value));
        if (!_index.empty())
            _index.emplace(_entries.back().first, _entries.size() - 1);
        else if (_entries.size() > IndexThreshold)
            RebuildIndex();
    }

    void RebuildIndex()
    {
        _index.clear();
        if (_entries.size() <= IndexThreshold)
            return;
        for (size_t i = 0; i < _entries.size(); ++i)
            _index.emplace(_entries[i].first, i);
    }

    std::vector<value_type> _entries;
    std::unordered_map<K, size_t> _index;
};

} // namespace Platform::Text
