#pragma once

#include <cstdint>

namespace Platform::Engine
{

// A colour of four 8-bit channels, straight (not premultiplied) alpha; the pixel type of textures
// and the colour of rich-text runs.
struct Color32
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace Platform::Engine
