/*
 * Wires the picture cache into the container and hands it to the static image loader. The service
 * is made by a factory because the image loader has to receive the service and the logger at the
 * moment the service is created.
 */
#include "Services/TextureCache/CacheInstaller.h"

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Platform/DI/DiContainer.h"
#include "Services/TextureCache/Api/TextureCacheService.h"
#include "Services/TextureCache/Mobile/ImageCacheLoader.h"

namespace Drapo::ApplicationLayer::TextureCache
{

namespace
{

void OnInitImageLoader(const std::shared_ptr<Api::TextureCacheService>& cacheService,
                       const std::shared_ptr<Platform::ILogger>& logger)
{
    ImageLoader::SetTextureCacheService(cacheService);
    ImageLoader::SetLogger(logger);
}

} // namespace

void CacheInstaller::BindImageCacheLoader()
{
    Container().BindInterfacesTo<Mobile::ImageCacheLoader>().AsSingle();
}

void CacheInstaller::InstallBindings()
{
    BindImageCacheLoader();
    auto& container = Container();
    // One single answers for both contracts, so configuration updates reach the same service that
    // the image loader uses. The factory keeps its own copy of the logger and does not need the
    // installer later.
    container
        .Bind<::Framework::Core::ResourceCache::ICacheService<Platform::Engine::Texture2D>,
              ::Drapo::Api::RemoteConfig::IRemoteConfig<CacheConfig>>()
        .FromMethod(
            [logger = _logger](Platform::DI::DiContainer& owner)
            {
                auto cacheService = owner.Instantiate<Api::TextureCacheService>();
                OnInitImageLoader(cacheService, logger);
                return cacheService;
            })
        .AsSingle();
}

} // namespace Drapo::ApplicationLayer::TextureCache
