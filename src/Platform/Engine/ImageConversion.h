#pragma once

#include "Platform/Engine/Texture2D.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Platform::Engine
{

enum class ImageFileType
{
    Png,
    Jpeg,
};

// What a picture's header says: its file type and size, read without decoding it.
struct ImageHeader
{
    ImageFileType type = ImageFileType::Png;
    uint32_t width = 0;
    uint32_t height = 0;
};

// A decoded picture, rows bottom row first (the texture's order).
struct DecodedImage
{
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    std::vector<uint8_t> pixels;
};

// Decoding and encoding of PNG and JPEG pictures. A picture from outside is refused from its
// header, before any pixel memory is taken, when a side passes `MaxSide` pixels or its decoded
// pixels would pass `MaxDecodedBytes`. Pure functions: safe on any thread.
class ImageConversion
{
public:
    static constexpr int MaxSide = 8192;
    static constexpr uint64_t MaxDecodedBytes = 64ull * 1024 * 1024;

    // The header of a PNG (its IHDR chunk) or a JPEG (its first frame marker); none when the
    // bytes are neither or the header is cut short or malformed.
    static std::optional<ImageHeader> ReadHeader(std::span<const uint8_t> bytes);

    // Decodes a PNG (to RGBA32) or a JPEG (to RGB24). Throws FormatException for anything that is
    // not such a picture, is damaged or passes the limits.
    static DecodedImage Decode(std::span<const uint8_t> bytes);

    // Encodes pixels (bottom row first) as a PNG file with or without alpha by their layout.
    static std::vector<uint8_t> EncodeToPNG(int width, int height, TextureFormat format,
                                            std::span<const uint8_t> pixels);
};

} // namespace Platform::Engine
