/*
 * Checks the sides, keeps one zeroed 32-bit word per pixel, and reads single pixels back through
 * the byte view of those words.
 */
#include "Platform/Engine/Rendering/RenderTexture.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"

#include <string>

namespace Platform::Engine
{

namespace
{

constexpr int MaxSide = 16384;

} // namespace

RenderTexture::RenderTexture(int width, int height) : _width(width), _height(height)
{
    // Tested before the allocation, because a negative side cast to size_t would ask for a huge
    // buffer; the largest picture allowed takes 1 GiB.
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        throw ArgumentOutOfRangeException("A render texture's sides must be from 1 to " +
                                          std::to_string(MaxSide) + " pixels, not " + std::to_string(width) +
                                          "x" + std::to_string(height));
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

Color32 RenderTexture::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                          ") is outside the render texture");
    // The offset is in bytes, four a pixel: in a picture 10 wide, pixel (3, 2) starts at (2 * 10 +
    // 3) * 4 = 92.
    const std::uint8_t* p =
        Pixels().data() + (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return Detail::Unpremultiply(p);
}

} // namespace Platform::Engine
