#pragma once

// The arithmetic of premultiplied 8-bit RGBA pixels, shared by the sprite world's compositor, the
// render textures and their read-back. Rendering room only.

#include "Platform/Engine/Color32.h"

#include <cstdint>

namespace Platform::Engine::Detail
{

// x × y / 255, rounded, for bytes.
constexpr std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// The straight colour of a premultiplied pixel (transparent black where alpha is 0).
inline Color32 Unpremultiply(const std::uint8_t* p)
{
    const std::uint32_t a = p[3];
    if (a == 0)
        return {0, 0, 0, 0};
    if (a == 255)
        return {p[0], p[1], p[2], 255};
    auto channel = [a](std::uint32_t c)
    {
        const std::uint32_t value = (c * 255 + a / 2) / a;
        return static_cast<std::uint8_t>(value > 255 ? 255 : value);
    };
    return {channel(p[0]), channel(p[1]), channel(p[2]), static_cast<std::uint8_t>(a)};
}

// `source` (premultiplied) over the premultiplied pixel at `destination`.
inline void BlendOver(std::uint8_t* destination, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                      std::uint32_t a)
{
    if (a == 0)
        return;
    if (a == 255)
    {
        destination[0] = static_cast<std::uint8_t>(r);
        destination[1] = static_cast<std::uint8_t>(g);
        destination[2] = static_cast<std::uint8_t>(b);
        destination[3] = 255;
        return;
    }
    const std::uint32_t keep = 255 - a;
    destination[0] = static_cast<std::uint8_t>(r + MulDiv255(destination[0], keep));
    destination[1] = static_cast<std::uint8_t>(g + MulDiv255(destination[1], keep));
    destination[2] = static_cast<std::uint8_t>(b + MulDiv255(destination[2], keep));
    destination[3] = static_cast<std::uint8_t>(a + MulDiv255(destination[3], keep));
}

} // namespace Platform::Engine::Detail
