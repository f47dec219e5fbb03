#pragma once

#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/DI/Installer.h"

#include <memory>

namespace Drapo::ApplicationLayer::TextureCache
{

// Binds the picture cache: `ImageCacheLoader` to its file-store contract and
// `TextureCacheService` to `ICacheService` over textures and `IRemoteConfig<CacheConfig>`, both
// single and lazy. When the container first makes the service (remote configuration resolves it
// at boot), the image loader's pool receives it and this installer's logger; loads started before
// then fail as errors of their own.
class CacheInstaller final : public Platform::DI::Installer
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>>;

    explicit CacheInstaller(std::shared_ptr<Platform::ILogger> logger) : _logger(std::move(logger)) {}

protected:
    void InstallBindings() override;

private:
    void BindImageCacheLoader();

    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::ApplicationLayer::TextureCache
