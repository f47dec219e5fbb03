#pragma once

#include "Platform/Text/OrderedMap.h"

#include <cstddef>
#include <iterator>
#include <memory>

namespace Drapo::ApplicationLayer::Cache
{

// One set of the catalogue: its records by key, in the order they arrived (records loaded from
// the device first, then keys new to the set in the order they were merged). The records are the
// server's own, shared by reference and never changed; a record that arrives again replaces the
// shared pointer, never the record behind it.
template <typename TKey, typename TItem>
using CatalogueMap = Platform::Text::OrderedMap<TKey, std::shared_ptr<const TItem>>;

// The records of one map object, as a sequence. It keeps that object alive and reads it live:
// records merged into it later are seen, while a set that is emptied or rebuilt starts a new map
// object, which a view taken before does not see. Iterating while the map is merged into is not
// allowed (main thread only, like the catalogue).
template <typename TKey, typename TItem>
class CatalogueValues
{
public:
    using Map = CatalogueMap<TKey, TItem>;

    class Iterator
    {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<const TItem>;
        using difference_type = std::ptrdiff_t;
        using reference = const value_type&;
        using pointer = const value_type*;

        Iterator() = default;
        explicit Iterator(typename Map::const_iterator at) : _at(at) {}

        reference operator*() const { return _at->second; }
        pointer operator->() const { return &_at->second; }
        Iterator& operator++()
        {
            ++_at;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++_at;
            return before;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        typename Map::const_iterator _at{};
    };

    // An empty sequence.
    CatalogueValues() : _map(std::make_shared<const Map>()) {}
    explicit CatalogueValues(std::shared_ptr<const Map> map)
        : _map(map ? std::move(map) : std::make_shared<const Map>())
    {
    }

    Iterator begin() const { return Iterator(_map->begin()); }
    Iterator end() const { return Iterator(_map->end()); }
    std::size_t size() const { return _map->size(); }
    bool empty() const { return _map->empty(); }

    // The map object this view reads.
    const std::shared_ptr<const Map>& GetMap() const { return _map; }

private:
    std::shared_ptr<const Map> _map;
};

} // namespace Drapo::ApplicationLayer::Cache
