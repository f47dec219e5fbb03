#pragma once

#include "Platform/Text/OrderedMap.h"

#include <algorithm>
#include <vector>

namespace Drapo::Common::Installers::Common
{

// A map that the view templates fill: the engine stores it as two parallel lists, the keys and
// the values in the same order. Before the engine stores it the lists are rebuilt from the map,
// in its order; after the engine reads it back the map is rebuilt from the lists, pair by pair up
// to the shorter list (the rest is ignored; a key that repeats takes its later value). Concrete
// maps derive from it only to fix the two types.
template <typename TKey, typename TValue>
class LudorSerializedDictionary : public Platform::Text::OrderedMap<TKey, TValue>
{
public:
    virtual ~LudorSerializedDictionary() = default;

    virtual void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this)
        {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    virtual void OnAfterDeserialize()
    {
        this->Clear();
        const size_t count = std::min(keyData.size(), valueData.size());
        for (size_t index = 0; index < count; ++index)
            this->Set(keyData[index], valueData[index]);
    }

    // The lists as the engine stores them.
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

protected:
    LudorSerializedDictionary() = default;
};

} // namespace Drapo::Common::Installers::Common
