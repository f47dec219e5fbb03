#pragma once

#include "Framework/Screenshot/ScreenshotService.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Rendering/Camera.h"

#include <memory>
#include <vector>

namespace Support::Fakes
{

// The engine's shots, with the camera's culling mask at each camera shot noted; told to `fail`,
// a camera shot throws InvalidOperationException without rendering.
class FakeScreenshotService final : public Framework::Screenshot::IScreenshotService
{
public:
    std::shared_ptr<Platform::Engine::Texture2D> MakeScreenShot(Platform::Engine::Camera& camera, int width, int height,
                                                                 int xOffset, int yOffset) override
    {
        masks.push_back(camera.CullingMask());
        if (fail)
            throw Platform::InvalidOperationException("the capture failed");
        return _engine.MakeScreenShot(camera, width, height, xOffset, yOffset);
    }
    std::shared_ptr<Platform::Engine::Texture2D> RectScreenshot(Platform::Engine::Vector2 startPoint, int width,
                                                                 int height) override
    {
        return _engine.RectScreenshot(startPoint, width, height);
    }

    std::vector<int> masks;
    bool fail = false;

private:
    Framework::Screenshot::ScreenshotService _engine;
};

} // namespace Support::Fakes
