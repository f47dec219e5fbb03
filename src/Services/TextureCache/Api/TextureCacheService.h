#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Framework/Core/ResourceCache/ICacheService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Texture2D.h"
#include "Services/TextureCache/CacheConfig.h"

#include <memory>
#include <string>

namespace Drapo::ApplicationLayer::TextureCache::Api
{

// The front of the picture cache: the image loader reads stored pictures through it and hands it
// every download, which it stores only when the cache has no entry for the address or one of a
// lower version. Each delivery of the remote setting "texture_cache" starts one maintenance run,
// which awaits in this order: removal of orphaned files, a recount of the cache size, the
// force-clean (the whole cache emptied once when the configured index has risen past the one
// stored under "texture_cache"), removal of entries not used for the configured days, and
// eviction of the least recently used entries while the size is above the cap. Runs are not
// awaited by anyone: a failure ends its run and goes to the unobserved-failure handler.
//
// Main thread only. The service is a single of the root container and lives for the run; its
// unawaited work holds the service itself.
class TextureCacheService final
    : public ::Framework::Core::ResourceCache::ICacheService<Platform::Engine::Texture2D>,
      public ::Drapo::Api::RemoteConfig::IRemoteConfig<CacheConfig>,
      public std::enable_shared_from_this<TextureCacheService>
{
public:
    using Loader = ::Framework::Core::ResourceCache::IResourceCacheLoader<Platform::Engine::Texture2D>;
    using Interfaces =
        Platform::DI::Interfaces<::Framework::Core::ResourceCache::ICacheService<Platform::Engine::Texture2D>,
                                 ::Drapo::Api::RemoteConfig::IRemoteConfig<CacheConfig>>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Loader>, std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "TextureCacheService";
    static constexpr const char* Key = "texture_cache";

    TextureCacheService(std::shared_ptr<Loader> imageCache, std::shared_ptr<Platform::ILogger> logger);

    Loader& ImageCache() const override { return *_imageCache; }
    Platform::Task<::Framework::Core::ResourceCache::ResourceLoadResult<Platform::Engine::Texture2D>>
    LoadFromCacheAsync(std::string name) override;
    Platform::Task<bool> SaveAsync(std::vector<uint8_t> resource, std::string name, int32_t version) override;
    Platform::Task<> ForceSaveAsync(std::vector<uint8_t> resource, std::string name, int32_t version) override;
    Platform::Task<> ClearOldAsync(Platform::DateTime threshold) override;
    Platform::Task<> ClearAllAsync() override;
    Platform::Task<> ClearResourceAsync(std::string name) override;

    std::string RemoteConfigKey() const override { return Key; }
    // Starts a maintenance run and returns at once (the run may finish inside this call when
    // nothing makes it wait).
    void UpdateModel(const CacheConfig& model) override;

    // The maintenance run itself, for callers that need its end (tests).
    Platform::Task<> MaintainAsync(CacheConfig model);

private:
    static Platform::Task<> ForceSaveDetached(std::shared_ptr<TextureCacheService> self,
                                              std::vector<uint8_t> resource, std::string name, int32_t version);
    static Platform::Task<> RunMaintenance(std::shared_ptr<TextureCacheService> self, CacheConfig model);
    Platform::Task<> CheckForceCleanAsync(CacheConfig model);
    Platform::Task<> SizeCorrectionAsync(CacheConfig model);
    std::shared_ptr<TextureCacheService> Self();

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Loader> _imageCache;
};

} // namespace Drapo::ApplicationLayer::TextureCache::Api
