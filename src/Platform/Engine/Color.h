#pragma once

#include "Platform/Engine/Color32.h"

namespace Platform::Engine
{

// A colour of four float channels in [0, 1], straight alpha: what views set on images and labels
// and what tweens interpolate. `Color32` is its 8-bit form.
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color FromColor32(const Color32& c)
    {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    // Each channel clamped to [0, 1] and rounded to the nearest of 256 steps.
    constexpr Color32 ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

    // `t` is clamped to [0, 1].
    static constexpr Color Lerp(const Color& from, const Color& to, float t)
    {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

private:
    static constexpr uint8_t ToByte(float channel)
    {
        const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
        return static_cast<uint8_t>(clamped * 255.0f + 0.5f);
    }
};

} // namespace Platform::Engine
