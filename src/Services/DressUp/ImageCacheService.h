#pragma once

#include "Api/DressUp/IImageCacheService.h"
#include "Api/Screenshot/IScreenshotService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Rendering/Camera.h"

#include <memory>

namespace Drapo::ApplicationLayer::DressUpServices
{

// The model's picture (IImageCacheService): the sprite camera, narrowed to the "Girl" layer for
// the shot, draws the model; a 1500 × 2000 rectangle, 24 pixels right of the camera's centre, is
// read and halved to 750 × 1000. The camera's culling mask is put back after the shot, also
// when the shot fails.
class ImageCacheService final : public IImageCacheService
{
public:
    static constexpr int Width = 1500;
    static constexpr int Height = 2000;
    static constexpr int XOffset = -24;
    static constexpr int YOffset = 0;

    using Interfaces = Platform::DI::Interfaces<IImageCacheService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Screenshot::IScreenshotService>,
                                             Platform::DI::Id<Platform::Engine::Camera, "SpriteCamera">>;

    // The camera is the scene's: the service holds it weakly, and a shot without it fails.
    ImageCacheService(std::shared_ptr<Framework::Screenshot::IScreenshotService> screenshotService,
                      std::shared_ptr<Platform::Engine::Camera> spriteCamera);

    std::shared_ptr<Platform::Engine::Texture2D> Girl() override;
    void ResetGirlScreenShot() override;

private:
    std::shared_ptr<Platform::Engine::Texture2D> TakeScreenShot();

    std::shared_ptr<Framework::Screenshot::IScreenshotService> _screenshotService;
    Platform::Engine::Ref<Platform::Engine::Camera> _spriteCamera;
    int _girlLayerMask;
    std::shared_ptr<Platform::Engine::Texture2D> _girl;
};

} // namespace Drapo::ApplicationLayer::DressUpServices
