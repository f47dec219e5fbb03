#pragma once

#include "Platform/Engine/Texture2D.h"

#include <string>

namespace Drapo::ApplicationLayer::Extensions
{

class TextureExtension
{
public:
    // The texture as a PNG file, in standard Base64 (look images and profile looks sent to the
    // server). The texture must be readable.
    static std::string ToBase64(const Platform::Engine::Texture2D& texture);
    // Resizes the texture in place to width × height, resampled with its new filter mode (point:
    // the nearest pixel; bilinear and trilinear: bilinear). The texture must be readable; it then
    // holds RGBA32 pixels.
    static void Scale(Platform::Engine::Texture2D& texture, int width, int height,
                      Platform::Engine::FilterMode filterMode);
};

} // namespace Drapo::ApplicationLayer::Extensions
