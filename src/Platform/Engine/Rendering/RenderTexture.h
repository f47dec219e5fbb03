#pragma once

#include "Platform/Engine/Color32.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform::Engine
{

// A picture that a camera draws the sprite world into (Camera::SetTargetTexture), read back into
// a texture with Texture2D::ReadPixels. Its pixels are premultiplied RGBA, four bytes each, bottom
// row first like a texture's: the sprite world is composed in premultiplied form, so that masks
// and transparent backgrounds blend exactly. A new one is transparent black.
//
// Shared by its camera and whoever reads it (`std::shared_ptr`); main thread only.
class RenderTexture final
{
public:
    // Each side from 1 to 16384, else ArgumentOutOfRangeException.
    RenderTexture(int width, int height);

    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    // One pixel with straight alpha; ArgumentOutOfRangeException outside the picture.
    Color32 GetPixel(int x, int y) const;

    // The premultiplied pixels, bottom row first, as bytes R, G, B, A.
    std::span<const std::uint8_t> Pixels() const
    {
        return {reinterpret_cast<const std::uint8_t*>(_pixels.data()), _pixels.size() * 4};
    }
    std::span<std::uint8_t> Pixels()
    {
        return {reinterpret_cast<std::uint8_t*>(_pixels.data()), _pixels.size() * 4};
    }
    // The same as 32-bit words, R in the low byte (the renderer draws into them).
    std::span<std::uint32_t> Words() { return _pixels; }

private:
    int _width;
    int _height;
    std::vector<std::uint32_t> _pixels;
};

} // namespace Platform::Engine
