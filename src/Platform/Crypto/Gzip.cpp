#include "Platform/Crypto/Gzip.h"

#include "Platform/Crypto/Exceptions.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <string>
#include <zlib.h>

namespace Platform::Crypto
{

namespace
{

// 16 added to the window bits selects the gzip wrapper instead of zlib's own.
constexpr int GzipWindowBits = 15 + 16;
constexpr size_t OutputChunk = 64 * 1024;

// zlib counts in `uInt`, so longer buffers are handed over in slices.
uInt Slice(size_t remaining)
{
    return static_cast<uInt>(std::min<size_t>(remaining, UINT_MAX));
}

struct DeflateStream
{
    z_stream s{};
    ~DeflateStream() { deflateEnd(&s); }
};

struct InflateStream
{
    z_stream s{};
    ~InflateStream() { inflateEnd(&s); }
};

std::string ZlibReason(const z_stream& s)
{
    // zlib's messages are fixed texts about the stream's structure ("invalid block type").
    return s.msg ? std::string(" (") + s.msg + ")" : std::string();
}

} // namespace

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> data)
{
    DeflateStream stream;
    z_stream& s = stream.s;
    const int init =
        deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (init == Z_MEM_ERROR)
        throw std::bad_alloc();
    if (init != Z_OK)
        throw InvalidOperationException("The gzip compressor could not be set up.");

    std::vector<uint8_t> out(deflateBound(&s, static_cast<uLong>(std::min<size_t>(data.size(), ULONG_MAX))));
    size_t consumed = 0;
    size_t produced = 0;
    int status = Z_OK;
    while (status != Z_STREAM_END)
    {
        if (s.avail_in == 0 && consumed < data.size())
        {
            s.next_in = const_cast<Bytef*>(data.data() + consumed);
            s.avail_in = Slice(data.size() - consumed);
            consumed += s.avail_in;
        }
        if (produced == out.size())
            out.resize(out.size() + OutputChunk);
        s.next_out = out.data() + produced;
        s.avail_out = Slice(out.size() - produced);
        const uInt before = s.avail_out;
        status = deflate(&s, consumed == data.size() ? Z_FINISH : Z_NO_FLUSH);
        produced += before - s.avail_out;
        if (status == Z_STREAM_ERROR)
            throw InvalidOperationException("The gzip compressor failed.");
    }
    out.resize(produced);
    return out;
}

std::vector<uint8_t> GzipCompress(std::string_view utf8Text)
{
    return GzipCompress({reinterpret_cast<const uint8_t*>(utf8Text.data()), utf8Text.size()});
}

namespace
{

// The decompressed size a stream announces: the length field of its last member (the size
// modulo 2^32, so only a hint), bounded by the caller's limit.
size_t AnnouncedSize(std::span<const uint8_t> gzip, size_t maxOutputBytes)
{
    if (gzip.size() < 18)
        return 0;
    const uint8_t* end = gzip.data() + gzip.size();
    const size_t size = size_t{end[-4]} | size_t{end[-3]} << 8 | size_t{end[-2]} << 16 | size_t{end[-1]} << 24;
    return std::min(size, maxOutputBytes);
}

// Decompresses into `out` (a byte vector or a string), which ends with `spare` bytes of
// capacity beyond its size. The first allocation is the announced size, so a well-formed stream
// of one member is decompressed without growing the buffer.
template <typename Buffer>
void Decompress(std::span<const uint8_t> gzip, size_t maxOutputBytes, size_t spare, Buffer& out)
{
    if (gzip.empty())
        throw InvalidDataException("The gzip data is empty.");

    InflateStream stream;
    z_stream& s = stream.s;
    const int init = inflateInit2(&s, GzipWindowBits);
    if (init == Z_MEM_ERROR)
        throw std::bad_alloc();
    if (init != Z_OK)
        throw InvalidOperationException("The gzip decompressor could not be set up.");

    size_t consumed = 0;
    size_t produced = 0;
    // One byte beyond the announced size: producing it is what tells the stream goes on.
    out.reserve(AnnouncedSize(gzip, maxOutputBytes) + 1 + spare);
    while (true)
    {
        if (s.avail_in == 0 && consumed < gzip.size())
        {
            s.next_in = const_cast<Bytef*>(gzip.data() + consumed);
            s.avail_in = Slice(gzip.size() - consumed);
            consumed += s.avail_in;
        }
        if (produced == out.size())
        {
            // Room for at most one byte beyond the limit: producing it is what proves the limit
            // passed, and the buffer never grows past limit + 1.
            const size_t left = maxOutputBytes - produced;
            const size_t room = left == SIZE_MAX ? left : left + 1;
            const size_t reserved = out.capacity() > produced + spare ? out.capacity() - produced - spare : 0;
            // What the announced size reserved first, then doubling.
            const size_t grow = std::min(room, reserved > 0 ? reserved : std::max(OutputChunk, out.size()));
            if (out.capacity() < out.size() + grow + spare)
                out.reserve(out.size() + grow + spare);
            out.resize(out.size() + grow);
        }
        s.next_out = reinterpret_cast<Bytef*>(out.data()) + produced;
        s.avail_out = Slice(out.size() - produced);
        const uInt before = s.avail_out;
        const int status = inflate(&s, Z_NO_FLUSH);
        produced += before - s.avail_out;
        if (produced > maxOutputBytes)
            throw InvalidDataException("The decompressed data exceeds the limit of " +
                                       std::to_string(maxOutputBytes) + " bytes.");

        if (status == Z_STREAM_END)
        {
            const bool inputLeft = s.avail_in > 0 || consumed < gzip.size();
            if (!inputLeft)
                break;
            // Another member follows (a concatenation of gzip files is one gzip file). Bytes that
            // do not start one fail as a bad header on the next round.
            if (inflateReset(&s) != Z_OK)
                throw InvalidOperationException("The gzip decompressor could not be reset.");
            continue;
        }
        if (status == Z_MEM_ERROR)
            throw std::bad_alloc();
        if (status == Z_DATA_ERROR || status == Z_NEED_DICT || status == Z_STREAM_ERROR)
            throw InvalidDataException("The gzip data is corrupt" + ZlibReason(s) + ".");
        // Z_OK or Z_BUF_ERROR: no more input to give means the stream stopped before its end.
        if (s.avail_in == 0 && consumed == gzip.size() && s.avail_out > 0)
            throw InvalidDataException("The gzip data is truncated.");
    }
    out.resize(produced);
}

} // namespace

std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> gzip, size_t maxOutputBytes)
{
    std::vector<uint8_t> out;
    Decompress(gzip, maxOutputBytes, 0, out);
    return out;
}

std::string GzipDecompressText(std::span<const uint8_t> gzip, size_t maxOutputBytes, size_t spareBytes)
{
    std::string out;
    Decompress(gzip, maxOutputBytes, spareBytes, out);
    return out;
}

} // namespace Platform::Crypto
