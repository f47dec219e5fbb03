#include "Platform/Engine/ImageConversion.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/DecodeThread.h"
#include "Platform/Tasks/MainThreadQueue.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>
#include <string>

namespace Platform::Engine
{

namespace
{

uint32_t BigEndian32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint32_t BigEndian16(const uint8_t* p)
{
    return (uint32_t(p[0]) << 8) | uint32_t(p[1]);
}

std::optional<ImageHeader> ReadPngHeader(std::span<const uint8_t> bytes)
{
    // Signature, then the first chunk, which must be IHDR: length 13, type, width, height.
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 || std::memcmp(bytes.data(), signature, 8) != 0)
        return std::nullopt;
    if (BigEndian32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    uint32_t width = BigEndian32(bytes.data() + 16);
    uint32_t height = BigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0)
        return std::nullopt;
    return ImageHeader{ImageFileType::Png, width, height};
}

bool IsStartOfFrame(uint8_t marker)
{
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Skips the entropy-coded data of a scan: returns the position of the marker that ends it (a
// 0xFF followed by anything but a stuffed zero, a restart marker or a fill byte), or the end.
size_t SkipEntropyCodedData(std::span<const uint8_t> bytes, size_t i)
{
    const size_t size = bytes.size();
    while (i < size)
    {
        const void* found = std::memchr(bytes.data() + i, 0xFF, size - i);
        if (found == nullptr)
            return size;
        i = static_cast<size_t>(static_cast<const uint8_t*>(found) - bytes.data());
        size_t next = i + 1;
        while (next < size && bytes[next] == 0xFF)
            ++next;
        if (next >= size)
            return size;
        const uint8_t marker = bytes[next];
        if (marker != 0x00 && !(marker >= 0xD0 && marker <= 0xD7))
            return i;
        i = next + 1;
    }
    return size;
}

std::optional<ImageHeader> ReadJpegHeader(std::span<const uint8_t> bytes)
{
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return std::nullopt;
    std::optional<ImageHeader> header;
    size_t i = 2;
    const size_t size = bytes.size();
    // The walk goes on past the frame header to count the scans: each scan costs the decoder a
    // pass over every block of the picture, so their number bounds its work.
    while (i < size)
    {
        // Like the decoder, skip stray bytes up to the next marker, then its fill bytes.
        while (i < size && bytes[i] != 0xFF)
            ++i;
        while (i < size && bytes[i] == 0xFF)
            ++i;
        if (i >= size)
            break;
        uint8_t marker = bytes[i++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // markers without a length
        if (marker == 0xD9)
            break; // end of image
        if (marker == 0xDA && !header)
            return std::nullopt; // start of scan before any frame header
        // A cut or malformed segment after the frame header is the decoder's to judge.
        if (i + 2 > size)
            break;
        uint32_t length = BigEndian16(bytes.data() + i);
        if (length < 2 || i + length > size)
            break;
        if (marker == 0xDA)
        {
            ++header->scans;
            i = SkipEntropyCodedData(bytes, i + length);
            continue;
        }
        if (IsStartOfFrame(marker) && !header)
        {
            // Length, precision, height, width, component count.
            if (length < 8)
                return std::nullopt;
            uint32_t height = BigEndian16(bytes.data() + i + 3);
            uint32_t width = BigEndian16(bytes.data() + i + 5);
            // A height of 0 defers it to a later DNL marker, which the decoder does not take.
            if (width == 0 || height == 0)
                return std::nullopt;
            header = ImageHeader{ImageFileType::Jpeg, width, height};
        }
        i += length;
    }
    return header;
}

void InitializeCodecs()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

std::string SdlError()
{
    const char* text = SDL_GetError();
    return text != nullptr && *text != '\0' ? text : "unknown error";
}

struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Copies between a top-down surface and bottom-row-first pixels.
void CopyFlipped(const uint8_t* from, size_t fromPitch, uint8_t* to, size_t toPitch, size_t rowBytes,
                 int height)
{
    for (int row = 0; row < height; ++row)
        std::memcpy(to + toPitch * static_cast<size_t>(height - 1 - row),
                    from + fromPitch * static_cast<size_t>(row), rowBytes);
}

// An SDL stream that writes into a growing byte vector.
struct VectorStream
{
    std::vector<uint8_t>* out;
    size_t position = 0;
};

VectorStream& StreamOf(SDL_RWops* context)
{
    return *static_cast<VectorStream*>(context->hidden.unknown.data1);
}

SDL_RWops* OpenVectorStream(std::vector<uint8_t>& out)
{
    SDL_RWops* context = SDL_AllocRW();
    if (context == nullptr)
        return nullptr;
    context->type = SDL_RWOPS_UNKNOWN;
    context->hidden.unknown.data1 = new VectorStream{&out};
    context->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(StreamOf(c).out->size()); };
    context->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64
    {
        auto& stream = StreamOf(c);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream.position)
                                              : static_cast<Sint64>(stream.out->size());
        if (base + offset < 0)
            return SDL_SetError("seek before the start");
        stream.position = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(stream.position);
    };
    context->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    context->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t
    {
        auto& stream = StreamOf(c);
        size_t bytes = size * count;
        if (stream.out->size() < stream.position + bytes)
            stream.out->resize(stream.position + bytes);
        std::memcpy(stream.out->data() + stream.position, data, bytes);
        stream.position += bytes;
        return count;
    };
    context->close = [](SDL_RWops* c) -> int
    {
        delete static_cast<VectorStream*>(c->hidden.unknown.data1);
        SDL_FreeRW(c);
        return 0;
    };
    return context;
}

// An SDL stream that reads a picture's bytes. A read past the end fills what it asks for with
// zeros: the PNG reader does not look at what a read returns and would go on with whatever its
// buffer held, so a file cut short inside a chunk kept it reading forever; with zeros it meets an
// invalid chunk and fails.
struct ReadStream
{
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

ReadStream& ReadStreamOf(SDL_RWops* context)
{
    return *static_cast<ReadStream*>(context->hidden.unknown.data1);
}

SDL_RWops* OpenReadStream(std::span<const uint8_t> bytes)
{
    SDL_RWops* context = SDL_AllocRW();
    if (context == nullptr)
        return nullptr;
    context->type = SDL_RWOPS_UNKNOWN;
    context->hidden.unknown.data1 = new ReadStream{bytes};
    context->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(ReadStreamOf(c).bytes.size()); };
    context->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64
    {
        auto& stream = ReadStreamOf(c);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream.position)
                                                    : static_cast<Sint64>(stream.bytes.size());
        if (base + offset < 0 || base + offset > static_cast<Sint64>(stream.bytes.size()))
            return SDL_SetError("seek outside the picture");
        stream.position = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(stream.position);
    };
    context->read = [](SDL_RWops* c, void* data, size_t size, size_t count) -> size_t
    {
        auto& stream = ReadStreamOf(c);
        if (size == 0 || count == 0)
            return 0;
        const size_t available = stream.bytes.size() - stream.position;
        const size_t whole = std::min(count, available / size);
        const size_t copied = std::min(available, size * count);
        std::memcpy(data, stream.bytes.data() + stream.position, copied);
        std::memset(static_cast<uint8_t*>(data) + copied, 0, size * count - copied);
        stream.position += copied;
        return whole;
    };
    context->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    context->close = [](SDL_RWops* c) -> int
    {
        delete static_cast<ReadStream*>(c->hidden.unknown.data1);
        SDL_FreeRW(c);
        return 0;
    };
    return context;
}

// The PNG reader allocates a chunk's buffer from the length the chunk claims before it reads the
// chunk, so a damaged file of a few bytes could ask for gigabytes. Every chunk up to the end marker
// must fit in the bytes that follow its length and type (a missing last checksum is left to the
// reader).
void CheckPngChunkLengths(std::span<const uint8_t> bytes)
{
    size_t position = 8;
    while (bytes.size() - position >= 8)
    {
        const uint32_t length = BigEndian32(bytes.data() + position);
        const bool end = std::memcmp(bytes.data() + position + 4, "IEND", 4) == 0;
        position += 8;
        if (length > bytes.size() - position)
            throw FormatException(
                "The picture could not be decoded: a chunk claims more bytes than the file holds");
        if (end)
            return;
        position += length;
        if (bytes.size() - position < 4)
            return;
        position += 4;
    }
}

// The header, checked against the limits; FormatException when the bytes are refused.
ImageHeader CheckedHeader(std::span<const uint8_t> bytes)
{
    auto header = ImageConversion::ReadHeader(bytes);
    if (!header)
        throw FormatException("The data is not a PNG or JPEG picture");
    const TextureFormat format =
        header->type == ImageFileType::Png ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    const uint64_t bytesPerPixel = static_cast<uint64_t>(BytesPerPixel(format));
    if (header->width > static_cast<uint32_t>(ImageConversion::MaxSide) ||
        header->height > static_cast<uint32_t>(ImageConversion::MaxSide))
        throw FormatException("The picture is " + std::to_string(header->width) + "x" +
                              std::to_string(header->height) + " pixels, more than " +
                              std::to_string(ImageConversion::MaxSide) + " pixels a side");
    if (uint64_t(header->width) * header->height * bytesPerPixel > ImageConversion::MaxDecodedBytes)
        throw FormatException("The picture is " + std::to_string(header->width) + "x" +
                              std::to_string(header->height) + " pixels, more than " +
                              std::to_string(ImageConversion::MaxDecodedBytes / (1024 * 1024)) +
                              " MB when decoded");
    if (header->scans > ImageConversion::MaxJpegScans)
        throw FormatException("The picture has " + std::to_string(header->scans) + " scans, more than " +
                              std::to_string(ImageConversion::MaxJpegScans));
    if (bytes.size() > static_cast<size_t>(INT_MAX))
        throw FormatException("The picture file is too large");
    if (header->type == ImageFileType::Png)
        CheckPngChunkLengths(bytes);
    return *header;
}

// Decodes bytes whose header passed CheckedHeader.
DecodedImage DecodeChecked(std::span<const uint8_t> bytes, const ImageHeader& header)
{
    const TextureFormat format =
        header.type == ImageFileType::Png ? TextureFormat::RGBA32 : TextureFormat::RGB24;
    const uint64_t bytesPerPixel = static_cast<uint64_t>(BytesPerPixel(format));
    InitializeCodecs();
    SDL_RWops* stream = OpenReadStream(bytes);
    if (stream == nullptr)
        throw FormatException("The picture could not be read: " + SdlError());
    SurfacePtr decoded(header.type == ImageFileType::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!decoded)
        throw FormatException("The picture could not be decoded: " + SdlError());
    if (decoded->w != static_cast<int>(header.width) || decoded->h != static_cast<int>(header.height))
        throw FormatException("The decoded picture does not have the size its header gives");

    const Uint32 sdlFormat = format == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SurfacePtr converted;
    SDL_Surface* source = decoded.get();
    if (decoded->format->format != sdlFormat)
    {
        converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), sdlFormat, 0));
        if (!converted)
            throw FormatException("The picture could not be converted: " + SdlError());
        decoded.reset();
        source = converted.get();
    }

    DecodedImage image;
    image.width = source->w;
    image.height = source->h;
    image.format = format;
    const size_t rowBytes = static_cast<size_t>(image.width) * bytesPerPixel;
    image.pixels.resize(rowBytes * static_cast<size_t>(image.height));
    if (SDL_MUSTLOCK(source))
        SDL_LockSurface(source);
    CopyFlipped(static_cast<const uint8_t*>(source->pixels), static_cast<size_t>(source->pitch),
                image.pixels.data(), rowBytes, rowBytes, image.height);
    if (SDL_MUSTLOCK(source))
        SDL_UnlockSurface(source);
    return image;
}

// The decoded picture from the decoding thread, or cancelled inside the token's Cancel call;
// a picture abandoned before its turn is skipped by the thread. `outcome` is set on the main
// thread only (see DecodeAsync), so the cancel, also a main-thread call, always finds it unset
// until the picture has been handed over.
Task<DecodedImage> AwaitDecoded(TaskCompletionSource<DecodedImage> outcome,
                                std::shared_ptr<std::atomic<bool>> abandoned, CancellationToken token)
{
    auto registration = token.Register(
        [outcome, abandoned]
        {
            abandoned->store(true);
            outcome.TrySetCanceled();
        });
    co_return co_await outcome.Task();
}

} // namespace

std::optional<ImageHeader> ImageConversion::ReadHeader(std::span<const uint8_t> bytes)
{
    if (auto png = ReadPngHeader(bytes))
        return png;
    return ReadJpegHeader(bytes);
}

DecodedImage ImageConversion::Decode(std::span<const uint8_t> bytes)
{
    return DecodeChecked(bytes, CheckedHeader(bytes));
}

Task<DecodedImage> ImageConversion::DecodeAsync(std::span<const uint8_t> bytes, CancellationToken token)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Not a coroutine: the bytes are read or copied here, before the caller's buffer can go.
    if (token.IsCancellationRequested())
        return Task<DecodedImage>::FromCanceled();
    ImageHeader header;
    try
    {
        header = CheckedHeader(bytes);
        if (uint64_t(header.width) * header.height <= MaxInlineDecodePixels)
            return Task<DecodedImage>::FromResult(DecodeChecked(bytes, header));
    }
    catch (...)
    {
        return Task<DecodedImage>::FromException(std::current_exception());
    }
    TaskCompletionSource<DecodedImage> outcome;
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    // Ends the task as cancelled when the work is dropped unrun (the thread's queue at process
    // exit), so that nobody waits for a picture that never comes. Once the work runs, this
    // goes with the outcome to the main thread.
    auto dropped = std::shared_ptr<void>(nullptr, [outcome](void*) { outcome.TrySetCanceled(); });
    Detail::DecodeThread::Post(
        [outcome, abandoned, dropped, header, copy = std::vector<uint8_t>(bytes.begin(), bytes.end())]() mutable
        {
            auto decoded = std::make_shared<std::optional<DecodedImage>>();
            std::exception_ptr failure;
            if (!abandoned->load())
            {
                try
                {
                    decoded->emplace(DecodeChecked(copy, header));
                }
                catch (...)
                {
                    failure = std::current_exception();
                }
            }
            // The outcome is set on the main thread, never here: set from here, the task would
            // be taken at once and reach its awaiter only at the next drain, and a cancel in
            // between could no longer end it inside the Cancel call. The task of an abandoned
            // picture has been cancelled by the time this runs there.
            Platform::Detail::MainThreadQueue::Instance().Post(
                [outcome, decoded, failure, dropped = std::move(dropped)]
                {
                    if (failure)
                        outcome.TrySetException(failure);
                    else if (*decoded)
                        outcome.TrySetResult(std::move(**decoded));
                });
        });
    dropped.reset();
    return AwaitDecoded(std::move(outcome), std::move(abandoned), std::move(token));
}

std::vector<uint8_t> ImageConversion::EncodeToPNG(int width, int height, TextureFormat format,
                                                  std::span<const uint8_t> pixels)
{
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(BytesPerPixel(format));
    if (width <= 0 || height <= 0 || pixels.size() != rowBytes * static_cast<size_t>(height))
        throw ArgumentException("The pixels do not match the picture's size");
    const Uint32 sdlFormat = format == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, BytesPerPixel(format) * 8, sdlFormat));
    if (!surface)
        throw IOException("The picture could not be prepared for encoding: " + SdlError());
    CopyFlipped(pixels.data(), rowBytes, static_cast<uint8_t*>(surface->pixels),
                static_cast<size_t>(surface->pitch), rowBytes, height);

    InitializeCodecs();
    std::vector<uint8_t> out;
    SDL_RWops* stream = OpenVectorStream(out);
    if (stream == nullptr)
        throw IOException("The picture could not be encoded: " + SdlError());
    int result = IMG_SavePNG_RW(surface.get(), stream, 0);
    SDL_RWclose(stream);
    if (result != 0)
        throw IOException("The picture could not be encoded: " + SdlError());
    return out;
}

} // namespace Platform::Engine
