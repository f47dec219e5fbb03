/*
 * Encodes a texture as Base64 text and resizes a texture in place. Resizing builds a second
 * texture of the target size, by the local nearest-pixel copy or the engine's own scaler, and
 * loads it back into the original as PNG bytes.
 */
#include "Framework/ApplicationLayer/Extensions/TextureExtension.h"

#include "Platform/Crypto/Base64.h"

#include <algorithm>
#include <vector>

namespace Drapo::ApplicationLayer::Extensions
{

namespace
{

std::shared_ptr<Platform::Engine::Texture2D> Nearest(const Platform::Engine::Texture2D& source, int width,
                                                     int height)
{
    auto result =
        std::make_shared<Platform::Engine::Texture2D>(width, height, Platform::Engine::TextureFormat::RGBA32);
    const std::vector<Platform::Engine::Color32> pixels = source.GetPixels32();
    std::vector<Platform::Engine::Color32> scaled(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
    {
        // Rounds down: height 4 to 2 reads rows 0 and 2, height 2 to 4 reads rows 0, 0, 1, 1. The
        // 64-bit product keeps the multiplication from overflowing int.
        const int sy = std::min(source.Height() - 1,
                                static_cast<int>((static_cast<int64_t>(y) * source.Height()) / height));
        for (int x = 0; x < width; ++x)
        {
            const int sx = std::min(source.Width() - 1,
                                    static_cast<int>((static_cast<int64_t>(x) * source.Width()) / width));
            // Both arrays are row by row, each indexed with its own image's width.
            scaled[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                pixels[static_cast<size_t>(sy) * static_cast<size_t>(source.Width()) +
                       static_cast<size_t>(sx)];
        }
    }
    result->SetPixels32(scaled);
    return result;
}

} // namespace

std::string TextureExtension::ToBase64(const Platform::Engine::Texture2D& texture)
{
    return Platform::Crypto::Base64Encode(texture.EncodeToPNG());
}

void TextureExtension::Scale(Platform::Engine::Texture2D& texture, int width, int height,
                             Platform::Engine::FilterMode filterMode)
{
    // Set before resampling, because Scaled is given only the size.
    texture.SetFilterMode(filterMode);
    const auto scaled = filterMode == Platform::Engine::FilterMode::Point ? Nearest(texture, width, height)
                                                                          : texture.Scaled(width, height);
    // The texture takes the new size and pixels in place, so every sprite on it sees them.
    texture.LoadImage(scaled->EncodeToPNG());
    // Set again so that the requested mode holds whatever the load did to it.
    texture.SetFilterMode(filterMode);
}

} // namespace Drapo::ApplicationLayer::Extensions
