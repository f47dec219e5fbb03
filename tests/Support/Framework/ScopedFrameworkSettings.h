#pragma once

// The framework's process-wide settings that tests replace, each for a scope
// (Support/ScopedSetting.h).

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Commands/CommandExtensions.h"
#include "Support/ScopedSetting.h"

#include <memory>

namespace Support
{

// The container the command chains build their commands from (null for none).
class ScopedCommandContainer : public ScopedSetting<Platform::DI::DiContainer*>
{
public:
    explicit ScopedCommandContainer(Platform::DI::DiContainer* container)
        : ScopedSetting(Framework::Core::Commands::CommandExtensions::Container,
                        Framework::Core::Commands::CommandExtensions::SetContainer, container)
    {
    }
};

// The picture loaders' cache service and logger.
class ScopedImageLoaderServices
{
public:
    using ImageLoader = Drapo::ApplicationLayer::ImageLoader;

    ScopedImageLoaderServices(std::shared_ptr<ImageLoader::TextureCache> cache,
                              std::shared_ptr<Platform::ILogger> logger)
        : _cache(ImageLoader::TextureCacheService, ImageLoader::SetTextureCacheService, std::move(cache)),
          _logger(ImageLoader::Logger, ImageLoader::SetLogger, std::move(logger))
    {
    }

private:
    ScopedSetting<std::shared_ptr<ImageLoader::TextureCache>> _cache;
    ScopedSetting<std::shared_ptr<Platform::ILogger>> _logger;
};

} // namespace Support
