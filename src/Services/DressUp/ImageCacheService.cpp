/*
 * Takes a picture of the model on demand and keeps it until it is reset or its texture is
 * destroyed. The first request goes through the camera, the screenshot service and the scaling
 * step; later requests return the same shared texture. A reset drops the picture, so the next
 * request takes a new one. A failed shot throws and leaves no new picture behind, so a later
 * request tries again.
 */
#include "Services/DressUp/ImageCacheService.h"

#include "Framework/ApplicationLayer/Extensions/TextureExtension.h"
#include "Framework/Core/Extensions/TextureExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Rendering/CullingMaskScope.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Texture2D.h"

#include <utility>

namespace Drapo::ApplicationLayer::DressUpServices
{

using Platform::Engine::Camera;
using Platform::Engine::Texture2D;

ImageCacheService::ImageCacheService(std::shared_ptr<Framework::Screenshot::IScreenshotService> screenshotService,
                                     std::shared_ptr<Camera> spriteCamera)
    : _screenshotService(std::move(screenshotService)), _spriteCamera(spriteCamera.get()),
      _girlLayerMask(Platform::Engine::LayerMask::GetMask({"Girl"}))
{
}

std::shared_ptr<Texture2D> ImageCacheService::Girl()
{
    // The engine can destroy a texture while this pointer still holds it, so a non-null pointer
    // alone does not prove that the picture is usable.
    if (!_girl || _girl->IsDestroyed())
        _girl = TakeScreenShot();
    return _girl;
}

void ImageCacheService::ResetGirlScreenShot()
{
    Framework::Core::Extensions::TextureExtensions::SafeDestroyTexture(_girl);
    _girl.reset();
}

std::shared_ptr<Texture2D> ImageCacheService::TakeScreenShot()
{
    Camera* camera = _spriteCamera.Get();
    if (camera == nullptr)
        throw Platform::InvalidOperationException("The sprite camera is gone: the model's picture cannot be taken.");
    std::shared_ptr<Texture2D> picture;
    {
        // The inner block ends the scope object's life right after the shot, so the camera has its
        // own mask back before the result is checked and scaled.
        Platform::Engine::CullingMaskScope girlOnly(*camera, _girlLayerMask);
        picture = _screenshotService->MakeScreenShot(*camera, Width, Height, XOffset, YOffset);
    }
    if (!picture)
        throw Platform::InvalidOperationException("The screenshot service gave no picture of the model.");
    Drapo::ApplicationLayer::Extensions::TextureExtension::Scale(*picture, picture->Width() / 2, picture->Height() / 2,
                                                                 Platform::Engine::FilterMode::Trilinear);
    return picture;
}

} // namespace Drapo::ApplicationLayer::DressUpServices
