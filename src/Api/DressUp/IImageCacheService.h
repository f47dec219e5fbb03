#pragma once

#include "Platform/Engine/Forward.h"

#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The picture of the dressed model, taken once and kept until it is reset. The texture belongs
// to the service: callers show it or read it and never destroy it. Main thread only.
class IImageCacheService
{
public:
    virtual ~IImageCacheService() = default;

    // The kept picture; when there is none, or it was destroyed, a new one is taken first.
    virtual std::shared_ptr<Platform::Engine::Texture2D> Girl() = 0;
    // Destroys the kept picture and forgets it.
    virtual void ResetGirlScreenShot() = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
