#pragma once

#include "Api/Screenshot/IScreenshotService.h"
#include "Platform/DI/Injection.h"

namespace Framework::Screenshot
{

// Pictures from the engine: a camera's shot renders the camera into its target texture and reads
// the asked rectangle of it (the parts past the target's edges read transparent); a screen shot
// reads the frame drawn last, without alpha (the parts past the frame's edges read black). The
// camera must have a target texture (InvalidOperationException); a side outside 1..16384 is the
// texture's ArgumentOutOfRangeException. Main thread only.
class ScreenshotService final : public IScreenshotService
{
public:
    using Interfaces = Platform::DI::Interfaces<IScreenshotService>;

    std::shared_ptr<Platform::Engine::Texture2D> MakeScreenShot(Platform::Engine::Camera& camera, int screenshotWidth,
                                                                 int screenshotHeight, int xOffset,
                                                                 int yOffset) override;
    std::shared_ptr<Platform::Engine::Texture2D> RectScreenshot(Platform::Engine::Vector2 startPoint, int width,
                                                                 int height) override;
};

} // namespace Framework::Screenshot
