#pragma once

#include "Platform/Engine/Forward.h"

#include <memory>

namespace Framework::Screenshot
{

// Pictures taken from a camera or from the screen, for sharing and for the model's picture. Each
// picture is a new readable texture that the caller owns. Main thread only.
class IScreenshotService
{
public:
    virtual ~IScreenshotService() = default;

    // Renders the camera into its target texture once and reads the `width` × `height`
    // rectangle centred on that texture, moved left by `xOffset` and up by `yOffset`.
    virtual std::shared_ptr<Platform::Engine::Texture2D> MakeScreenShot(Platform::Engine::Camera& camera, int width,
                                                                         int height, int xOffset, int yOffset) = 0;
    // The `width` × `height` rectangle of what was drawn last, from `startPoint` (pixels from the
    // bottom-left corner), without alpha.
    virtual std::shared_ptr<Platform::Engine::Texture2D> RectScreenshot(Platform::Engine::Vector2 startPoint, int width,
                                                                         int height) = 0;
};

} // namespace Framework::Screenshot
