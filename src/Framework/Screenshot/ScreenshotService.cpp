/*
 * Makes pictures as new textures handed to the caller, from one of two sources. MakeScreenShot
 * renders a camera and reads a rectangle placed relative to the centre of its target texture.
 * RectScreenshot captures the whole screen and copies out the part of the requested rectangle that
 * lies inside the frame. Neither keeps state between calls.
 */
#include "Framework/Screenshot/ScreenshotService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/ScreenCapture.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/Vector2.h"

#include <algorithm>

namespace Framework::Screenshot
{

using Platform::Engine::RectInt;
using Platform::Engine::Texture2D;
using Platform::Engine::TextureFormat;

std::shared_ptr<Texture2D> ScreenshotService::MakeScreenShot(Platform::Engine::Camera& camera, int screenshotWidth,
                                                              int screenshotHeight, int xOffset, int yOffset)
{
    auto picture = std::make_shared<Texture2D>(screenshotWidth, screenshotHeight, TextureFormat::RGBA32);
    // Rendering comes before the read, so that the target holds the camera's present view and not
    // an earlier one.
    camera.Render();
    // The camera must have a target texture: both the size used for centring and the pixels come
    // from it.
    const auto& target = *camera.TargetTexture();
    // The rectangle centred on the target, moved left by xOffset and up by yOffset.
    const float x = static_cast<float>(target.Width()) / 2.0f - static_cast<float>(xOffset) -
                    static_cast<float>(screenshotWidth) / 2.0f;
    const float y = static_cast<float>(target.Height()) / 2.0f + static_cast<float>(yOffset) -
                    static_cast<float>(screenshotHeight) / 2.0f;
    // For a 1920x1080 target, a 400x200 picture and offsets 100 and 50, x is 960 - 100 - 200 = 660
    // and y is 540 + 50 - 100 = 490; the casts drop any fraction.
    picture->ReadPixels(target, RectInt{static_cast<int>(x), static_cast<int>(y), screenshotWidth, screenshotHeight},
                        0, 0);
    return picture;
}

std::shared_ptr<Texture2D> ScreenshotService::RectScreenshot(Platform::Engine::Vector2 startPoint, int width,
                                                              int height)
{
    auto picture = std::make_shared<Texture2D>(width, height, TextureFormat::RGB24);
    // Opaque black where the rectangle leaves the frame, as a fresh RGB24 texture reads.
    const auto frame = Platform::Engine::ScreenCapture::CaptureScreenshotAsTexture();
    // The fraction is dropped towards zero, and the wide type keeps startX + width from
    // overflowing an int.
    const long long startX = static_cast<long long>(startPoint.x);
    const long long startY = static_cast<long long>(startPoint.y);
    const long long x0 = std::max(startX, 0LL);
    const long long y0 = std::max(startY, 0LL);
    const long long x1 = std::min(startX + width, static_cast<long long>(frame->Width()));
    const long long y1 = std::min(startY + height, static_cast<long long>(frame->Height()));
    // A start of (-10, 20) with size 100x50 in a 1920x1080 frame leaves x 0..90 and y 20..70, so
    // 90x50 pixels land at (10, 0) in the picture. A rectangle wholly outside the frame copies
    // nothing.
    if (x0 < x1 && y0 < y1)
        picture->CopyPixels(*frame,
                            RectInt{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                    static_cast<int>(y1 - y0)},
                            static_cast<int>(x0 - startX), static_cast<int>(y0 - startY));
    // The full-screen capture is only a source for the copy, so it is released once the picture
    // has its pixels.
    frame->Destroy();
    return picture;
}

} // namespace Framework::Screenshot
