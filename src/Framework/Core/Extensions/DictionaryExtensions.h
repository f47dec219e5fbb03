#pragma once

#include <utility>

namespace Framework::Core::Extensions
{

// Operations on the standard maps (and any map with find, end and emplace).
class DictionaryExtensions
{
public:
    // The value stored under the key; when there is none, `value` is stored and returned.
    template <typename TMap, typename TKey, typename TValue>
    static typename TMap::mapped_type& GetOrAdd(TMap& dictionary, const TKey& key, TValue&& value)
    {
        auto it = dictionary.find(key);
        if (it == dictionary.end())
            it = dictionary.emplace(key, std::forward<TValue>(value)).first;
        return it->second;
    }

    // The value stored under the key, or the type's empty value.
    template <typename TMap, typename TKey>
    static typename TMap::mapped_type GetOrDefault(const TMap& dictionary, const TKey& id)
    {
        const auto it = dictionary.find(id);
        return it == dictionary.end() ? typename TMap::mapped_type{} : it->second;
    }

    // For a map of lists: appends the value to the list under the key, made empty first when
    // there is none.
    template <typename TMap, typename TKey, typename TValue>
    static void AddSafelyToValueList(TMap& dictionary, const TKey& key, TValue&& value)
    {
        auto it = dictionary.find(key);
        if (it == dictionary.end())
            it = dictionary.emplace(key, typename TMap::mapped_type{}).first;
        it->second.push_back(std::forward<TValue>(value));
    }
};

} // namespace Framework::Core::Extensions
