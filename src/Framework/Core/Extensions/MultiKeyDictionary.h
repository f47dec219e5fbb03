#pragma once

#include <unordered_map>

// A map of maps: the value of a pair of keys. Indexing the outer map with a new key stores an
// empty inner map under it first.
template <typename T1, typename T2, typename T3>
class MultiKeyDictionary : public std::unordered_map<T1, std::unordered_map<T2, T3>>
{
public:
    using std::unordered_map<T1, std::unordered_map<T2, T3>>::unordered_map;

    // True when there is an inner map under key1 and it holds key2.
    bool ContainsKey(const T1& key1, const T2& key2) const
    {
        const auto outer = this->find(key1);
        return outer != this->end() && outer->second.contains(key2);
    }
    bool ContainsKey(const T1& key1) const { return this->contains(key1); }
};
