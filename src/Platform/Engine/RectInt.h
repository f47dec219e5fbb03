#pragma once

namespace Platform::Engine
{

// A rectangle of whole pixels by its minimum corner and its size. In texture space the minimum
// corner is the bottom-left one (y grows upwards).
struct RectInt
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }
    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace Platform::Engine
