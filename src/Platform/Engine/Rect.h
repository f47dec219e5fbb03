#pragma once

namespace Platform::Engine
{

// A rectangle by its minimum corner and its size. In texture space the minimum corner is the
// bottom-left one (y grows upwards).
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Platform::Engine
