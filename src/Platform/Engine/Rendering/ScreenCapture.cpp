/*
 * Takes the current frame renderer's last frame as a texture and, for a file, encodes it as PNG
 * and writes that out.
 */
#include "Platform/Engine/Rendering/ScreenCapture.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Rendering/FrameRenderer.h"
#include "Platform/Engine/Texture2D.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Platform::Engine
{

std::shared_ptr<Texture2D> ScreenCapture::CaptureScreenshotAsTexture()
{
    FrameRenderer* renderer = FrameRenderer::Current();
    if (renderer == nullptr)
        throw InvalidOperationException("No frame renderer is drawing, so there is no frame to capture");
    return renderer->CaptureFrame();
}

void ScreenCapture::CaptureScreenshot(const std::string& path)
{
    // Encoded before the file is opened, so a capture that throws leaves an existing file at the
    // path untruncated.
    const std::vector<uint8_t> png = CaptureScreenshotAsTexture()->EncodeToPNG();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the one test after it covers a failed open, write or
    // flush.
    file.close();
    if (!file)
        throw IOException("The screenshot could not be written to " + path + ": " + std::strerror(errno));
}

} // namespace Platform::Engine
