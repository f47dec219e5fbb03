#pragma once

// Gzip (RFC 1952) over zlib. Compression writes one member at zlib's default level.
// Decompression accepts any conforming stream, of one member or several in a row (their
// contents joined), and checks every member's CRC-32 and length. It is bounded by the caller:
// output beyond `maxOutputBytes` is refused before it is held in memory, so a small hostile
// stream cannot exhaust memory. Safe to call from any thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Crypto
{

std::vector<uint8_t> GzipCompress(std::span<const uint8_t> data);
// The gzip of the text's UTF-8 bytes.
std::vector<uint8_t> GzipCompress(std::string_view utf8Text);

// Throws InvalidDataException for empty input, a stream that is corrupt, truncated or followed
// by bytes that are not another gzip member, and output that would pass `maxOutputBytes`.
std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> gzip, size_t maxOutputBytes);
// The same, as the text it holds, with at least `spareBytes` of capacity after it (a parser's
// padding, so that the text is read where it lies). The bytes are not checked as UTF-8.
std::string GzipDecompressText(std::span<const uint8_t> gzip, size_t maxOutputBytes, size_t spareBytes = 0);

} // namespace Platform::Crypto
