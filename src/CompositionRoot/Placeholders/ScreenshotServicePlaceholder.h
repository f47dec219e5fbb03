#pragma once

#include "Api/Screenshot/IScreenshotService.h"
#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/Vector2.h"

#include <algorithm>

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the screenshots until sharing and the model's picture are built: a blank picture
// of the asked size (transparent for a camera's shot, black for a rectangle of the screen),
// nothing rendered or read.
class ScreenshotServicePlaceholder final : public Placeholder, public Framework::Screenshot::IScreenshotService
{
public:
    using Interfaces = Platform::DI::Interfaces<Framework::Screenshot::IScreenshotService>;

    explicit ScreenshotServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IScreenshotService", std::move(loggerProvider))
    {
    }

    std::shared_ptr<Platform::Engine::Texture2D> MakeScreenShot(Platform::Engine::Camera&, int width, int height, int,
                                                                 int) override
    {
        Called("MakeScreenShot");
        return Blank(width, height, Platform::Engine::TextureFormat::RGBA32);
    }

    std::shared_ptr<Platform::Engine::Texture2D> RectScreenshot(Platform::Engine::Vector2, int width,
                                                                 int height) override
    {
        Called("RectScreenshot");
        return Blank(width, height, Platform::Engine::TextureFormat::RGB24);
    }

private:
    // A side outside the engine's bounds is brought within them: a placeholder never throws.
    static std::shared_ptr<Platform::Engine::Texture2D> Blank(int width, int height,
                                                             Platform::Engine::TextureFormat format)
    {
        return std::make_shared<Platform::Engine::Texture2D>(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384),
                                                             format);
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
