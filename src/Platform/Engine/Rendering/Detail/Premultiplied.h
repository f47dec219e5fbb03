#pragma once

// The arithmetic of premultiplied 8-bit RGBA pixels, shared by the sprite world's compositor, the
// render textures and their read-back. A pixel is handled as one 32-bit word as it lies in memory
// (R in the low byte, then G, B, A), two channels at a time in 16-bit lanes. Rendering room only.

#include "Platform/Engine/Color32.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace Platform::Engine::Detail
{

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian words");

// x × y / 255, rounded, for bytes.
constexpr std::uint32_t MulDiv255(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

inline std::uint32_t LoadPixel(const std::uint8_t* p)
{
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

inline void StorePixel(std::uint8_t* p, std::uint32_t value)
{
    std::memcpy(p, &value, 4);
}

// Every channel × k / 255, rounded as MulDiv255 rounds.
inline std::uint32_t ScalePixel(std::uint32_t value, std::uint32_t k)
{
    std::uint32_t rb = (value & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ga = ((value >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

// Two pixels multiplied channel by channel (a premultiplied pixel under a premultiplied tint).
inline std::uint32_t MultiplyPixel(std::uint32_t pixel, std::uint32_t tint)
{
    std::uint32_t out = 0;
    for (int c = 0; c < 32; c += 8)
        out |= MulDiv255((pixel >> c) & 0xFF, (tint >> c) & 0xFF) << c;
    return out;
}

// A straight-alpha pixel in premultiplied form.
inline std::uint32_t PremultiplyPixel(std::uint32_t value)
{
    const std::uint32_t a = value >> 24;
    if (a == 255)
        return value;
    if (a == 0)
        return 0;
    return (ScalePixel(value, a) & 0x00FFFFFFu) | (a << 24);
}

// The premultiplied `source` over the premultiplied `destination`.
inline std::uint32_t OverPixel(std::uint32_t source, std::uint32_t destination)
{
    const std::uint32_t a = source >> 24;
    if (a == 255)
        return source;
    if (a == 0)
        return destination;
    // No channel carries over: a premultiplied channel is at most its alpha.
    return source + ScalePixel(destination, 255 - a);
}

// From `a` towards `b` by w / 256 (w from 0 to 256), channel by channel.
inline std::uint32_t LerpPixel(std::uint32_t a, std::uint32_t b, std::uint32_t w)
{
    const std::uint32_t v = 256 - w;
    const std::uint32_t rb =
        (((a & 0x00FF00FFu) * v + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    const std::uint32_t ga =
        (((a >> 8) & 0x00FF00FFu) * v + ((b >> 8) & 0x00FF00FFu) * w + 0x00800080u) & 0xFF00FF00u;
    return rb | ga;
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

} // namespace Platform::Engine::Detail
