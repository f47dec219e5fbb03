#pragma once

#include "Platform/Engine/Texture2D.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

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
    // A JPEG's start-of-scan markers (0 for a PNG): the decoder passes over every block of the
    // picture once per scan, so they bound its work as the size bounds its memory.
    uint32_t scans = 0;
};

// A decoded picture, rows bottom row first (the texture's order). Move-only: its pixels may be
// many megabytes, and an awaited picture must move to its texture, not be copied there.
struct DecodedImage
{
    DecodedImage() = default;
    DecodedImage(DecodedImage&&) noexcept = default;
    DecodedImage& operator=(DecodedImage&&) noexcept = default;
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;

    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA32;
    std::vector<uint8_t> pixels;
};

// Decoding and encoding of PNG and JPEG pictures. A picture from outside is refused from its
// header, before any pixel memory is taken or any pixel decoded, when a side passes `MaxSide`
// pixels, its decoded pixels would pass `MaxDecodedBytes`, or a JPEG has more than `MaxJpegScans`
// scans (real pictures have about ten; a crafted one with thousands decodes for seconds).
//
// Threads: `ReadHeader`, `Decode` and `EncodeToPNG` are pure functions, safe on any thread.
// `DecodeAsync` belongs to the main thread: a picture of more than `MaxInlineDecodePixels` pixels
// decodes on the engine's picture-decoding thread (one thread, pictures in the order asked) and
// its result comes back through the main-thread queue, so that no picture stalls a frame; a
// smaller one decodes inline, as `Decode` does.
class ImageConversion
{
public:
    static constexpr int MaxSide = 8192;
    static constexpr uint64_t MaxDecodedBytes = 64ull * 1024 * 1024;
    static constexpr uint32_t MaxJpegScans = 256;
    // 256 x 256: about a millisecond and a half of a frame; anything larger waits for its thread.
    static constexpr uint64_t MaxInlineDecodePixels = 256 * 256;

    // The header of a PNG (its IHDR chunk) or a JPEG (its first frame marker, with the count of
    // the scans that follow it); none when the bytes are neither or the header is cut short or
    // malformed.
    static std::optional<ImageHeader> ReadHeader(std::span<const uint8_t> bytes);

    // Decodes a PNG (to RGBA32) or a JPEG (to RGB24). Throws FormatException for anything that is
    // not such a picture, is damaged or passes the limits.
    static DecodedImage Decode(std::span<const uint8_t> bytes);

    // As Decode, without stalling the frame (see above); the bytes are taken before the call
    // returns. A cancelled token ends the task as cancelled inside the Cancel call, and a picture
    // whose decoding has not begun is then never decoded. Main thread only.
    static Task<DecodedImage> DecodeAsync(std::span<const uint8_t> bytes,
                                          CancellationToken token = CancellationToken::None());

    // Encodes pixels (bottom row first) as a PNG file with or without alpha by their layout.
    static std::vector<uint8_t> EncodeToPNG(int width, int height, TextureFormat format,
                                            std::span<const uint8_t> pixels);
};

} // namespace Platform::Engine
