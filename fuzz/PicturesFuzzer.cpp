// Pictures as they come from the server and the picture cache: PNG and JPEG, read from their
// header and decoded within the engine's limits. A picture decodes or is refused with
// FormatException; a decoded one has the size its header gives, within the limits, in the
// layout of its type.
//
// Input: one byte of mode, then the file. With mode bit 0 set, the chunk checksums of a PNG are
// made right before it is read, so that a changed chunk reaches the decoder instead of failing
// its checksum.

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/ImageConversion.h"
#include "Support/FuzzSupport.h"

#include <cstring>
#include <vector>
#include <zlib.h>

namespace
{

using Platform::Engine::ImageConversion;
using Platform::Engine::ImageFileType;
using Platform::Engine::TextureFormat;

uint32_t BigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

void FixPngChecksums(std::vector<uint8_t>& png)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0)
        return;
    size_t at = 8;
    while (at + 12 <= png.size())
    {
        const uint32_t length = BigEndian32(png.data() + at);
        if (length > png.size() - at - 12)
            return;
        const uLong crc = crc32(0L, png.data() + at + 4, static_cast<uInt>(length + 4));
        uint8_t* out = png.data() + at + 8 + length;
        out[0] = static_cast<uint8_t>(crc >> 24);
        out[1] = static_cast<uint8_t>(crc >> 16);
        out[2] = static_cast<uint8_t>(crc >> 8);
        out[3] = static_cast<uint8_t>(crc);
        at += 12 + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    std::vector<uint8_t> file(data + 1, data + size);
    if (data[0] & 1)
        FixPngChecksums(file);

    const auto header = ImageConversion::ReadHeader(file);
    Platform::Engine::DecodedImage image;
    try
    {
        image = ImageConversion::Decode(file);
    }
    catch (const Platform::FormatException&)
    {
        return 0;
    }
    Fuzz::Require(header.has_value(), "a picture decoded whose header does not read");
    Fuzz::Require(image.width == static_cast<int>(header->width) && image.height == static_cast<int>(header->height),
                  "a decoded picture does not have the size its header gives");
    Fuzz::Require(header->width <= static_cast<uint32_t>(ImageConversion::MaxSide) &&
                      header->height <= static_cast<uint32_t>(ImageConversion::MaxSide) &&
                      header->scans <= ImageConversion::MaxJpegScans,
                  "a picture beyond the limits decoded");
    const TextureFormat expected = header->type == ImageFileType::Png ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    const size_t bytesPerPixel = header->type == ImageFileType::Png ? 4 : 3;
    Fuzz::Require(image.format == expected, "a decoded picture is not in the layout of its type");
    Fuzz::Require(image.pixels.size() == size_t(image.width) * size_t(image.height) * bytesPerPixel,
                  "a decoded picture's pixels do not fill its size");
    Fuzz::Require(image.pixels.size() <= ImageConversion::MaxDecodedBytes, "a decoded picture passes the byte limit");
    return 0;
}
