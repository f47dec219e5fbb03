/*
 * Keeps a picture as tightly packed bytes and does its pixel work on the processor: access,
 * copying, resampling and conversion from and to premultiplied form. Operations check that the
 * texture is alive or readable before they touch its pixels. A change of the pixels ends in Touch,
 * which takes a fresh version number; PremultipliedPixels compares it with the version its cached
 * copy was made from, so that copy is rebuilt only when next asked for.
 */
#include "Platform/Engine/Texture2D.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/ImageConversion.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"
#include "Platform/Engine/Rendering/RenderTexture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

namespace Platform::Engine
{

namespace
{

constexpr int MaxTextureSide = 16384;

// Relaxed ordering is enough for both counters: only the numbers themselves must be exact, and no
// other data is published through them.
std::atomic<int64_t> liveTextures{0};
std::atomic<std::uint64_t> contentVersions{0};

void CheckSize(int width, int height)
{
    if (width < 1 || height < 1 || width > MaxTextureSide || height > MaxTextureSide)
        throw ArgumentOutOfRangeException("A texture's sides must be from 1 to " +
                                          std::to_string(MaxTextureSide) + " pixels, not " +
                                          std::to_string(width) + "x" + std::to_string(height));
}

Color32 ReadColor(const uint8_t* p, TextureFormat format)
{
    if (format == TextureFormat::RGBA32)
        return {p[0], p[1], p[2], p[3]};
    // RGB24 has no fourth byte: p[3] would be the red of the next pixel, or past the end for the
    // last one.
    return {p[0], p[1], p[2], 255};
}

void WriteColor(uint8_t* p, TextureFormat format, Color32 color)
{
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    if (format == TextureFormat::RGBA32)
        p[3] = color.a;
}

uint8_t ToByte(float value)
{
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

int BytesPerPixel(TextureFormat format)
{
    return format == TextureFormat::RGB24 ? 3 : 4;
}

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : _width(width), _height(height), _format(format)
{
    CheckSize(width, height);
    _pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) *
                       static_cast<size_t>(BytesPerPixel(format)),
                   0);
    // Counted after the steps that can throw: a throwing constructor runs no destructor, so an
    // earlier count would never be taken back.
    liveTextures.fetch_add(1, std::memory_order_relaxed);
    Touch();
}

Texture2D::~Texture2D()
{
    // Destroy has already taken a destroyed texture off the count.
    if (!_destroyed)
        liveTextures.fetch_sub(1, std::memory_order_relaxed);
}

int64_t Texture2D::LiveCount()
{
    return liveTextures.load(std::memory_order_relaxed);
}

void Texture2D::Destroy()
{
    if (_destroyed)
        return;
    _destroyed = true;
    // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(_pixels);
    std::vector<std::uint32_t>().swap(_premultiplied);
    liveTextures.fetch_sub(1, std::memory_order_relaxed);
    // Destroying counts as a change too, so a version remembered from before no longer matches.
    Touch();
}

void Texture2D::Touch()
{
    // fetch_add returns the old value, so versions start at 1. The initial _premultipliedVersion
    // of 0 therefore never matches a real version.
    _contentVersion = contentVersions.fetch_add(1, std::memory_order_relaxed) + 1;
}

void Texture2D::RequireAlive() const
{
    if (_destroyed)
        throw ObjectDisposedException("The texture has been destroyed");
}

void Texture2D::RequireReadable() const
{
    RequireAlive();
    if (!_readable)
        throw InvalidOperationException("The texture is not readable");
}

// The byte offset of a pixel; rows follow each other without padding. In an RGB24 texture 10
// pixels wide, pixel (3, 2) starts at (2 * 10 + 3) * 3 = 69.
size_t Texture2D::Offset(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentOutOfRangeException("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                          ") is outside the texture");
    return (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) *
           static_cast<size_t>(BytesPerPixel(_format));
}

void Texture2D::LoadImage(std::span<const uint8_t> bytes, bool markNonReadable)
{
    RequireAlive();
    // Decoded aside first: a failure leaves the texture as it was.
    LoadImage(ImageConversion::Decode(bytes), markNonReadable);
}

void Texture2D::LoadImage(DecodedImage image, bool markNonReadable)
{
    // Only liveness is required, not readability: a texture marked non-readable can be loaded
    // again, and the flag is then set anew from the argument.
    RequireAlive();
    _width = image.width;
    _height = image.height;
    _format = image.format;
    _pixels = std::move(image.pixels);
    _readable = !markNonReadable;
    Touch();
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const
{
    RequireReadable();
    return ImageConversion::EncodeToPNG(_width, _height, _format, _pixels);
}

Color32 Texture2D::GetPixel(int x, int y) const
{
    RequireReadable();
    return ReadColor(_pixels.data() + Offset(x, y), _format);
}

void Texture2D::SetPixel(int x, int y, Color32 color)
{
    RequireReadable();
    WriteColor(_pixels.data() + Offset(x, y), _format, color);
    Touch();
}

std::vector<Color32> Texture2D::GetPixels32() const
{
    RequireReadable();
    const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    const size_t step = static_cast<size_t>(BytesPerPixel(_format));
    std::vector<Color32> colors(count);
    for (size_t i = 0; i < count; ++i)
        colors[i] = ReadColor(_pixels.data() + i * step, _format);
    return colors;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels)
{
    RequireReadable();
    const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    if (pixels.size() != count)
        throw ArgumentException("SetPixels32 needs " + std::to_string(count) + " colours, not " +
                                std::to_string(pixels.size()));
    const size_t step = static_cast<size_t>(BytesPerPixel(_format));
    for (size_t i = 0; i < count; ++i)
        WriteColor(_pixels.data() + i * step, _format, pixels[i]);
    Touch();
}

void Texture2D::CopyPixels(const Texture2D& source, RectInt sourceRect, int destinationX, int destinationY)
{
    source.RequireReadable();
    RequireReadable();
    auto inside = [](const RectInt& r, int width, int height)
    {
        // Subtracting the size cannot overflow once the earlier tests have shown it to be
        // non-negative, whereas x + width could. An empty rectangle passes, even one standing
        // right at the far edge, and copies nothing.
        return r.width >= 0 && r.height >= 0 && r.x >= 0 && r.y >= 0 && r.x <= width - r.width &&
               r.y <= height - r.height;
    };
    if (!inside(sourceRect, source._width, source._height))
        throw ArgumentOutOfRangeException("The source rectangle is outside the source texture");
    if (!inside({destinationX, destinationY, sourceRect.width, sourceRect.height}, _width, _height))
        throw ArgumentOutOfRangeException("The destination rectangle is outside the texture");

    // Read the whole rectangle first, so that a copy within one texture may overlap itself.
    std::vector<Color32> block(static_cast<size_t>(sourceRect.width) *
                               static_cast<size_t>(sourceRect.height));
    for (int y = 0; y < sourceRect.height; ++y)
        for (int x = 0; x < sourceRect.width; ++x)
            block[static_cast<size_t>(y) * static_cast<size_t>(sourceRect.width) + static_cast<size_t>(x)] =
                ReadColor(source._pixels.data() + source.Offset(sourceRect.x + x, sourceRect.y + y),
                          source._format);
    // Going through Color32 converts the layout: alpha is dropped on the way into RGB24, and
    // pixels from RGB24 arrive with alpha 255.
    for (int y = 0; y < sourceRect.height; ++y)
        for (int x = 0; x < sourceRect.width; ++x)
            WriteColor(_pixels.data() + Offset(destinationX + x, destinationY + y), _format,
                       block[static_cast<size_t>(y) * static_cast<size_t>(sourceRect.width) +
                             static_cast<size_t>(x)]);
    Touch();
}

void Texture2D::ReadPixels(const RenderTexture& source, RectInt sourceRect, int destinationX,
                           int destinationY)
{
    RequireReadable();
    // Clip the rectangle to the render texture, then to this texture, moving the destination
    // with the rectangle's cut edges. 64-bit sums: the rectangle comes from callers' arithmetic.
    long long x0 = sourceRect.x, y0 = sourceRect.y;
    long long x1 = x0 + sourceRect.width, y1 = y0 + sourceRect.height;
    // Adding dx and dy turns a source coordinate into one of this texture, so -dx is the source
    // column that lands on column 0 here.
    long long dx = destinationX - x0, dy = destinationY - y0;
    // For example, sourceRect.x = -5 with width 20, destinationX = 0, a source 100 wide and this
    // texture 12 wide give dx = 5, x0 = max(-5, 0, -5) = 0 and x1 = min(15, 100, 12 - 5) = 7:
    // source columns 0 to 6 land on columns 5 to 11.
    x0 = std::max({x0, 0LL, -dx});
    y0 = std::max({y0, 0LL, -dy});
    x1 = std::min({x1, static_cast<long long>(source.Width()), static_cast<long long>(_width) - dx});
    y1 = std::min({y1, static_cast<long long>(source.Height()), static_cast<long long>(_height) - dy});
    // Nothing overlaps, or the rectangle is empty. No pixel changes, so the version stays and the
    // cached copy remains valid.
    if (x0 >= x1 || y0 >= y1)
        return;
    const auto pixels = source.Pixels();
    const size_t step = static_cast<size_t>(BytesPerPixel(_format));
    for (long long y = y0; y < y1; ++y)
    {
        // A source pixel takes 4 bytes whatever the layout here, so the two pointers advance by
        // different steps when this texture is RGB24.
        const uint8_t* from =
            pixels.data() +
            (static_cast<size_t>(y) * static_cast<size_t>(source.Width()) + static_cast<size_t>(x0)) * 4;
        uint8_t* to =
            _pixels.data() +
            (static_cast<size_t>(y + dy) * static_cast<size_t>(_width) + static_cast<size_t>(x0 + dx)) * step;
        for (long long x = x0; x < x1; ++x, from += 4, to += step)
            WriteColor(to, _format, Detail::Unpremultiply(from));
    }
    Touch();
}

// Each target pixel blends the four source pixels around its mapped centre, both when enlarging
// and when shrinking. The filter mode is handed on to the result but does not affect the
// resampling.
std::shared_ptr<Texture2D> Texture2D::Scaled(int width, int height) const
{
    RequireReadable();
    CheckSize(width, height);
    auto result = std::make_shared<Texture2D>(width, height, _format);
    result->_wrapMode = _wrapMode;
    result->_filterMode = _filterMode;
    const bool hasAlpha = _format == TextureFormat::RGBA32;
    const float scaleX = static_cast<float>(_width) / static_cast<float>(width);
    const float scaleY = static_cast<float>(_height) / static_cast<float>(height);

    // Pixel centres map to pixel centres; samples beyond the edge clamp to it.
    auto axis = [](int target, float scale, int size, int& low, int& high, float& t)
    {
        // Shrinking 4 pixels to 2 (scale 2) maps target 0 to 0.5 * 2 - 0.5 = 0.5, midway between
        // pixels 0 and 1. Enlarging 2 to 4 (scale 0.5) maps target 0 to -0.25: base is -1, t is
        // 0.75, and low and high both clamp to 0.
        float at = (static_cast<float>(target) + 0.5f) * scale - 0.5f;
        // floor, not a cast, which would cut -0.25 to 0 and make t negative.
        float base = std::floor(at);
        t = at - base;
        low = std::clamp(static_cast<int>(base), 0, size - 1);
        high = std::clamp(static_cast<int>(base) + 1, 0, size - 1);
    };

    for (int y = 0; y < height; ++y)
    {
        int y0 = 0, y1 = 0;
        float ty = 0.0f;
        axis(y, scaleY, _height, y0, y1, ty);
        for (int x = 0; x < width; ++x)
        {
            int x0 = 0, x1 = 0;
            float tx = 0.0f;
            axis(x, scaleX, _width, x0, x1, tx);
            const Color32 samples[4] = {ReadColor(_pixels.data() + Offset(x0, y0), _format),
                                        ReadColor(_pixels.data() + Offset(x1, y0), _format),
                                        ReadColor(_pixels.data() + Offset(x0, y1), _format),
                                        ReadColor(_pixels.data() + Offset(x1, y1), _format)};
            // In the order of the samples above; the four weights add up to 1.
            const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            float alpha = 0.0f;
            float plain[3] = {0, 0, 0};
            float weighted[3] = {0, 0, 0};
            for (int i = 0; i < 4; ++i)
            {
                // Dividing the weighted sums by alpha later gives the average colour by
                // visibility. Half opaque red and half green with alpha 0 give alpha 127.5 and
                // pure red 255, where the plain average would mix in 128 of green.
                const float a = weights[i] * samples[i].a;
                alpha += a;
                const uint8_t channels[3] = {samples[i].r, samples[i].g, samples[i].b};
                for (int c = 0; c < 3; ++c)
                {
                    plain[c] += weights[i] * channels[c];
                    weighted[c] += a * channels[c];
                }
            }
            Color32 out;
            // Where everything is transparent there is no colour to weight: plain average.
            const bool byAlpha = hasAlpha && alpha > 0.0f;
            out.r = ToByte(byAlpha ? weighted[0] / alpha : plain[0]);
            out.g = ToByte(byAlpha ? weighted[1] / alpha : plain[1]);
            out.b = ToByte(byAlpha ? weighted[2] / alpha : plain[2]);
            out.a = hasAlpha ? ToByte(alpha) : 255;
            WriteColor(result->_pixels.data() + result->Offset(x, y), _format, out);
        }
    }
    return result;
}

// The span views the texture's own buffer, so it must not be used after Destroy, LoadImage or the
// end of the texture.
std::span<const uint8_t> Texture2D::PixelData() const
{
    RequireAlive();
    return _pixels;
}

std::span<const std::uint32_t> Texture2D::PremultipliedPixels() const
{
    RequireAlive();
    if (_premultipliedVersion != _contentVersion || _premultiplied.empty())
    {
        const size_t count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
        // Fits the cache to a size that LoadImage may have changed; the loops below then overwrite
        // every word.
        _premultiplied.resize(count);
        const uint8_t* p = _pixels.data();
        // RGB24 needs no multiplication: at alpha 255 the premultiplied colour is the colour
        // itself.
        if (_format == TextureFormat::RGBA32)
            for (size_t i = 0; i < count; ++i, p += 4)
                _premultiplied[i] = Detail::PremultiplyPixel(Detail::LoadPixel(p));
        else
            for (size_t i = 0; i < count; ++i, p += 3)
                _premultiplied[i] = 0xFF000000u | static_cast<std::uint32_t>(p[2]) << 16 |
                                    static_cast<std::uint32_t>(p[1]) << 8 | p[0];
        // Recorded last, so that a resize that throws leaves the old version and the next call
        // tries again.
        _premultipliedVersion = _contentVersion;
    }
    // This view holds until the cache is rebuilt after a change, or freed with the texture.
    return _premultiplied;
}

} // namespace Platform::Engine
