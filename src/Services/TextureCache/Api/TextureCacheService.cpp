/*
 * Decides when pictures enter and leave the cache, and leaves the file work to the store behind
 * _imageCache. A save compares versions and then writes in the background; a configuration update
 * starts the clean-up steps in the background too. Those background coroutines take the service as
 * a shared pointer argument, which keeps it alive until they end. Saving takes the picture's
 * address, which the store turns into a file name, while loading and clearing pass their name on
 * unchanged and so need the file name itself.
 */
#include "Services/TextureCache/Api/TextureCacheService.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Core/Assert.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/WallClock.h"

namespace Drapo::ApplicationLayer::TextureCache::Api
{

using ::Framework::Core::ResourceCache::ResourceLoadResult;
using ::Framework::Core::ResourceCache::ResourceMeta;
using ::Framework::Storage::LocalStorageKeys;

namespace
{

int32_t StoredForceCleanIndex()
{
    return Platform::Engine::PlayerPrefs::GetInt(LocalStorageKeys::Ints::TextureCacheForceCleanIndex, 0);
}

void SetStoredForceCleanIndex(int32_t value)
{
    Platform::Engine::PlayerPrefs::SetInt(LocalStorageKeys::Ints::TextureCacheForceCleanIndex, value);
}

} // namespace

TextureCacheService::TextureCacheService(std::shared_ptr<Loader> imageCache, std::shared_ptr<Platform::ILogger> logger)
    : _logger(std::move(logger)), _imageCache(std::move(imageCache))
{
    PLATFORM_ASSERT(_imageCache != nullptr, "the texture cache needs its file store");
}

std::shared_ptr<TextureCacheService> TextureCacheService::Self()
{
    // Gives null unless a shared pointer owns the service, and the background work needs such an
    // owner to hold.
    auto self = weak_from_this().lock();
    PLATFORM_ASSERT(self != nullptr, "the texture cache service is owned by a shared pointer");
    return self;
}

Platform::Task<ResourceLoadResult<Platform::Engine::Texture2D>> TextureCacheService::LoadFromCacheAsync(std::string name)
{
    return _imageCache->LoadAsync(std::move(name));
}

Platform::Task<bool> TextureCacheService::SaveAsync(std::vector<uint8_t> resource, std::string name, int32_t version)
{
    auto self = Self();
    auto meta = co_await _imageCache->LoadMetaAsync(_imageCache->GetFileName(name));
    // Only a higher version replaces an entry: with 3 stored, 3 is refused and 4 is written.
    if (meta && meta->Version >= version)
        co_return false;
    // The write runs on its own; the store logs its failure.
    ForceSaveDetached(self, std::move(resource), std::move(name), version).Forget();
    // True means that the write was started, not that it succeeded.
    co_return true;
}

Platform::Task<> TextureCacheService::ForceSaveDetached(std::shared_ptr<TextureCacheService> self,
                                                        std::vector<uint8_t> resource, std::string name,
                                                        int32_t version)
{
    co_await self->ForceSaveAsync(std::move(resource), std::move(name), version);
}

Platform::Task<> TextureCacheService::ForceSaveAsync(std::vector<uint8_t> resource, std::string name, int32_t version)
{
    ResourceMeta meta;
    meta.Name = std::move(name);
    meta.Version = version;
    meta.LastUseDate = Platform::Engine::WallClock::UtcNow();
    co_await _imageCache->WriteAsync(std::move(resource), std::move(meta));
}

Platform::Task<> TextureCacheService::ClearResourceAsync(std::string name)
{
    return _imageCache->RemoveAsync(std::move(name));
}

Platform::Task<> TextureCacheService::ClearAllAsync()
{
    for (const std::string& name : _imageCache->MetaFiles())
        co_await ClearResourceAsync(name);
    // Listed after the first pass has removed its entries, so this pass takes the pictures that
    // had no record.
    for (const std::string& name : _imageCache->Files())
        co_await ClearResourceAsync(name);
}

Platform::Task<> TextureCacheService::ClearOldAsync(Platform::DateTime threshold)
{
    for (const std::string& name : _imageCache->MetaFiles())
    {
        // Caught for each entry, so one failure does not keep the others from being checked.
        try
        {
            auto meta = co_await _imageCache->LoadMetaAsync(name);
            // An entry used exactly at the threshold goes too, and so does one whose record gives
            // no date to judge by.
            if (!meta || meta->LastUseDate <= threshold)
                co_await ClearResourceAsync(name);
        }
        catch (...)
        {
            ::Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, std::current_exception(),
                                                                     "Failed to Clear Old Meta Data");
        }
    }
}

Platform::Task<> TextureCacheService::CheckForceCleanAsync(CacheConfig model)
{
    // With 1 stored, a configured 2 cleans the cache, while 1 or 0 does nothing.
    if (StoredForceCleanIndex() >= model.ForceCleanIndex)
        co_return;
    co_await ClearAllAsync();
    // Stored after the clean, so a clean that throws is tried again on the next run.
    SetStoredForceCleanIndex(model.ForceCleanIndex);
}

Platform::Task<> TextureCacheService::SizeCorrectionAsync(CacheConfig model)
{
    // Widened before the multiplication: 3000 MB is 3,000,000,000 bytes, which does not fit in 32
    // bits.
    const int64_t limit = static_cast<int64_t>(model.MaxCacheSizeMb) * 1'000'000;
    if (limit < _imageCache->CacheSize())
        co_await _imageCache->AdjustSizeAsync(limit);
}

void TextureCacheService::UpdateModel(const CacheConfig& model)
{
    MaintainAsync(model).Forget();
}

Platform::Task<> TextureCacheService::MaintainAsync(CacheConfig model)
{
    return RunMaintenance(Self(), model);
}

Platform::Task<> TextureCacheService::RunMaintenance(std::shared_ptr<TextureCacheService> self, CacheConfig model)
{
    co_await self->_imageCache->CleanupAsync();
    // Replaces the running total with a real count, which the size check at the end relies on. The
    // removals in between subtract their own sizes.
    co_await self->_imageCache->CalculateSizeAsync();
    co_await self->CheckForceCleanAsync(model);
    // With 7 days, an entry last used eight days ago goes and one used yesterday stays. With 0 the
    // threshold is the present moment, so entries used up to now all go.
    const Platform::DateTime threshold =
        Platform::Engine::WallClock::UtcNow() - Platform::TimeSpan::FromDays(model.CacheDaysToClean);
    co_await self->ClearOldAsync(threshold);
    co_await self->SizeCorrectionAsync(model);
}

} // namespace Drapo::ApplicationLayer::TextureCache::Api
