#pragma once

// The stored catalogue sets (piece of the catalogue cache, see CacheService.h): a content in
// memory that is written to the device's stored settings, with the time of its last change,
// whenever its saving switch is on. `CachedData` holds the content, the save time and the
// storage rules; `DictionaryCache` is its map form, which every catalogue set uses.
//
// Stored form: under `CacheKey` the JSON text of the content (for a map, one object whose member
// names are the keys), under `SaveTimeKey` the JSON text of the UTC save time. A stored text
// that does not read is treated as absent: the set is cleared (both keys deleted) with a warning
// naming the key, and it is rebuilt from the server.
//
// Main thread only; no locks. Every write goes straight to the stored settings.

#include "Api/Cache/ICacheSavingConfigs.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Logger.h"
#include "Platform/Text/JsonException.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Drapo::ApplicationLayer::Cache
{

// `TInterface` is the set's contract (an ICachedData of TCache), implemented here.
template <typename TCache, typename TInterface>
class CachedData : public TInterface
{
public:
    std::optional<Platform::DateTimeOffset> SaveTime() const override { return _saveTime; }
    const std::shared_ptr<TCache>& Cache() const override { return _cache; }

    void InitializeCache() override
    {
        if (!this->SavingActive())
        {
            ClearData();
            return;
        }
        std::string_view reading = CacheKey();
        try
        {
            std::optional<TCache> stored = LoadCache();
            reading = SaveTimeKey();
            std::optional<Platform::DateTimeOffset> saveTime =
                _storage->template LoadValue<Platform::DateTimeOffset>(SaveTimeKey());
            _cache = stored ? std::make_shared<TCache>(std::move(*stored)) : DefaultValue();
            _saveTime = saveTime;
        }
        catch (const Platform::Text::JsonException& e)
        {
            _logger->LogWarning(LogTag, "The stored catalogue set under \"" + std::string(reading) +
                                            "\" cannot be read and is dropped, to be rebuilt from the server: " +
                                            e.Reason());
            ClearData();
        }
    }

    void MergeData(const TCache& newCache) override
    {
        Merge(newCache);
        const Platform::DateTime now = _timeSync->TimeUtcNow();
        _saveTime = Platform::DateTimeOffset(now);
        if (this->SavingActive())
        {
            _storage->Save(CacheKey(), *_cache);
            _storage->Save(SaveTimeKey(), now);
        }
    }

    void ClearData() override
    {
        _cache = DefaultValue();
        _saveTime.reset();
        _storage->Delete(CacheKey());
        _storage->Delete(SaveTimeKey());
    }

protected:
    static constexpr const char* LogTag = "CacheService";

    CachedData(std::shared_ptr<ICacheSavingConfigs> cacheSavingConfigs,
               std::shared_ptr<Framework::Storage::IApplicationStorage> storage,
               std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
               std::shared_ptr<Platform::ILogger> logger)
        : CacheSavingConfigs(std::move(cacheSavingConfigs)), _storage(std::move(storage)),
          _timeSync(std::move(timeSync)), _logger(std::move(logger))
    {
        if (!CacheSavingConfigs || !_storage || !_timeSync || !_logger)
            throw Platform::ArgumentNullException("A stored catalogue set needs its switches, storage, clock and logger.");
    }

    // Whether the switch of the last saving model is on; off while no model has arrived, so
    // that nothing is written or trusted before the remote configuration was read.
    bool Switch(bool CacheSavingModel::*enabled) const
    {
        const std::optional<CacheSavingModel>& model = CacheSavingConfigs->SavingModel();
        return model.has_value() && (*model).*enabled;
    }

    virtual std::string_view CacheKey() const = 0;
    virtual std::string_view SaveTimeKey() const = 0;
    // A new empty content.
    virtual std::shared_ptr<TCache> DefaultValue() const = 0;
    virtual void Merge(const TCache& newCache) = 0;
    // The stored content; none when the key is absent. Throws JsonException for a text that does
    // not read as the content.
    virtual std::optional<TCache> LoadCache() const = 0;

    std::shared_ptr<TCache> _cache;
    std::optional<Platform::DateTimeOffset> _saveTime;
    std::shared_ptr<ICacheSavingConfigs> CacheSavingConfigs;
    std::shared_ptr<Framework::Storage::IApplicationStorage> _storage;
    std::shared_ptr<Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::ApplicationLayer::Cache
