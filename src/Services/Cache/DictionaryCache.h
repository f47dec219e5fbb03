#pragma once

#include "Api/Cache/CatalogueMap.h"
#include "Platform/DI/Injection.h"
#include "Platform/Text/Json.h"
#include "Services/Cache/CachedData.h"

#include <memory>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer::Cache
{

// A stored catalogue set as a map from key to record (see CachedData.h). A merge sets each given
// entry in its order, adding it or replacing the record there in place; entries the merge lacks
// stay: nothing is removed by a merge.
template <typename TKey, typename TItem, typename TInterface>
class DictionaryCache : public CachedData<CatalogueMap<TKey, TItem>, TInterface>
{
public:
    using Map = CatalogueMap<TKey, TItem>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ICacheSavingConfigs>,
                                             std::shared_ptr<Framework::Storage::IApplicationStorage>,
                                             std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync>,
                                             std::shared_ptr<Platform::ILogger>>;

    DictionaryCache(std::shared_ptr<ICacheSavingConfigs> cacheSavingConfigs,
                    std::shared_ptr<Framework::Storage::IApplicationStorage> storage,
                    std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
                    std::shared_ptr<Platform::ILogger> logger)
        : CachedData<Map, TInterface>(std::move(cacheSavingConfigs), std::move(storage), std::move(timeSync),
                                      std::move(logger))
    {
        this->_cache = DefaultValue();
    }

protected:
    std::shared_ptr<Map> DefaultValue() const override { return std::make_shared<Map>(); }

    void Merge(const Map& newCache) override
    {
        Map& content = *this->_cache;
        for (const auto& [key, item] : newCache)
            content.Set(key, item);
    }

    std::optional<Map> LoadCache() const override
    {
        // The records are read as records of their own and then shared as they are.
        using Stored = Platform::Text::OrderedMap<TKey, std::shared_ptr<TItem>>;
        std::optional<Stored> stored = this->_storage->template LoadObject<Stored>(this->CacheKey());
        if (!stored)
            return std::nullopt;
        Map content;
        for (auto& [key, item] : *stored)
        {
            if (item == nullptr)
                throw Platform::Text::JsonException("a stored record is null", std::string(this->CacheKey()));
            content.Set(key, std::move(item));
        }
        return content;
    }
};

} // namespace Drapo::ApplicationLayer::Cache
