#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/RectInt.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Platform::Engine
{

// Pixel layouts (values as the engine numbers them): RGB24 is three bytes per pixel, RGBA32 four,
// both in R, G, B(, A) byte order.
enum class TextureFormat
{
    RGB24 = 3,
    RGBA32 = 4,
};

int BytesPerPixel(TextureFormat format);

// How sampling outside [0, 1] wraps (values as the engine numbers them).
enum class TextureWrapMode
{
    Repeat = 0,
    Clamp = 1,
    Mirror = 2,
    MirrorOnce = 3,
};

// How sampling between pixels filters (values as the engine numbers them).
enum class FilterMode
{
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
};

// A picture in memory: its size, pixel layout and pixels, with the sampling modes the renderer
// uses. Pixel coordinates start at the bottom-left corner and rows are stored bottom row first,
// as the engine counts them (a decoded picture is turned upright accordingly).
//
// A readable texture lets code read and write its pixels (GetPixel, SetPixels32, EncodeToPNG,
// scaling, copies); a texture loaded as non-readable keeps its pixels for the renderer only.
// `Destroy` frees the pixels at once; a destroyed texture reads as gone (`IsDestroyed`) and its
// pixel operations throw ObjectDisposedException, while its size and modes stay readable.
//
// Textures are shared by the sprites made on them (`std::shared_ptr`). A texture is used by one
// thread at a time (the main thread in the game); the count of live textures is process-wide.
class Texture2D final
{
public:
    // A texture of the given size, every pixel transparent black. Each side from 1 to 16384, else
    // ArgumentOutOfRangeException.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    ~Texture2D();

    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Textures created and neither destroyed nor deleted, in the whole process.
    static int64_t LiveCount();

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool IsReadable() const { return _readable; }
    bool IsDestroyed() const { return _destroyed; }

    ::Platform::Engine::TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(::Platform::Engine::TextureWrapMode value) { _wrapMode = value; }
    ::Platform::Engine::FilterMode FilterMode() const { return _filterMode; }
    void SetFilterMode(::Platform::Engine::FilterMode value) { _filterMode = value; }

    // Frees the pixels; later pixel operations throw. Destroying twice does nothing.
    void Destroy();

    // Replaces size, layout and pixels with a decoded PNG or JPEG (PNG gives RGBA32, JPEG RGB24).
    // The picture's header is checked against the decoding limits first (see ImageConversion).
    // Throws FormatException for bytes that are not a picture, are damaged or are too large;
    // the texture then keeps its previous size and pixels.
    void LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
    // Replaces size, layout and pixels with a picture decoded already (ImageConversion).
    void LoadImage(DecodedImage image, bool markNonReadable = false);
    // The texture as a PNG file (readable textures only).
    std::vector<uint8_t> EncodeToPNG() const;

    // Single pixels; coordinates outside the texture throw ArgumentOutOfRangeException.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // All pixels, bottom row first; an RGB24 texture reads as opaque.
    std::vector<Color32> GetPixels32() const;
    // Sets all pixels, bottom row first; the span must hold Width() × Height() colours.
    void SetPixels32(std::span<const Color32> pixels);

    // Copies a rectangle of `source` to (destinationX, destinationY) of this texture, converting
    // the layout. The rectangle must lie inside both textures (ArgumentOutOfRangeException).
    void CopyPixels(const Texture2D& source, RectInt sourceRect, int destinationX, int destinationY);
    // Reads a rectangle of what a camera drew (straight alpha from the render texture's
    // premultiplied pixels) to (destinationX, destinationY) of this texture. The parts of the
    // rectangle that fall outside the render texture or outside this texture are skipped, and
    // the pixels there stay as they are: a shot framed past the edge of the camera's picture
    // keeps its size and reads transparent there.
    void ReadPixels(const RenderTexture& source, RectInt sourceRect, int destinationX, int destinationY);

    // A new readable texture of the given size and this layout, resampled with bilinear
    // filtering (colours weighted by their alpha, so transparent pixels do not bleed).
    std::shared_ptr<Texture2D> Scaled(int width, int height) const;

    // The stored pixels, bottom row first, for the renderer and other engine code: it ignores the
    // readable flag, which guards only the operations above.
    std::span<const uint8_t> PixelData() const;
    // A number that changes with every change of the pixels (and differs between any two
    // textures of the process), so that the renderer knows when its copy is stale.
    std::uint64_t ContentVersion() const { return _contentVersion; }
    // The pixels premultiplied, one 32-bit word each with R in the low byte (alpha 255 for
    // RGB24): the renderer's copy, made on the first call after each change of the pixels and kept
    // until the texture is destroyed or deleted, so only textures that are drawn pay for it.
    std::span<const std::uint32_t> PremultipliedPixels() const;

private:
    void RequireAlive() const;
    void RequireReadable() const;
    size_t Offset(int x, int y) const;
    void Touch();

    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    bool _readable = true;
    bool _destroyed = false;
    ::Platform::Engine::TextureWrapMode _wrapMode = ::Platform::Engine::TextureWrapMode::Repeat;
    ::Platform::Engine::FilterMode _filterMode = ::Platform::Engine::FilterMode::Bilinear;
    std::vector<uint8_t> _pixels;
    std::uint64_t _contentVersion = 0;
    mutable std::vector<std::uint32_t> _premultiplied;
    mutable std::uint64_t _premultipliedVersion = 0;
};

} // namespace Platform::Engine
