#pragma once

#include "Platform/Engine/Forward.h"

#include <memory>
#include <string>

namespace Platform::Engine
{

// Shots of what the player sees: the last frame the frame renderer composed (see FrameRenderer;
// taken in an end-of-frame wait, it is the current frame). Main thread only.
class ScreenCapture
{
public:
    // The last frame as a new readable RGBA32 texture that the caller owns.
    // InvalidOperationException without a frame renderer or before its first frame.
    static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
    // Writes the last frame to `path` as a PNG file (IOException when it cannot be written; the
    // same InvalidOperationException as above without a frame).
    static void CaptureScreenshot(const std::string& path);
};

} // namespace Platform::Engine
