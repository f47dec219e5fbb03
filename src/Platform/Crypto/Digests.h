#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Platform::Crypto
{

// Letter case of hexadecimal digits. Callers always choose it: the systems that compare these
// texts compare them exactly (catalogue checksums are lower case, upload hashes and image-cache
// file names upper case).
enum class HexCase
{
    Lower,
    Upper,
};

using Sha256Digest = std::array<uint8_t, 32>;
using Sha1Digest = std::array<uint8_t, 20>;
using Md5Digest = std::array<uint8_t, 16>;

// Every digest of a text is the digest of the text's bytes, taken as UTF-8 (no byte-order mark).
Sha256Digest Sha256(std::span<const uint8_t> data);
Sha256Digest Sha256(std::string_view utf8Text);
Sha1Digest Sha1(std::span<const uint8_t> data);
Sha1Digest Sha1(std::string_view utf8Text);
Md5Digest Md5(std::span<const uint8_t> data);
Md5Digest Md5(std::string_view utf8Text);

// The digest written as two hexadecimal digits per byte, in digest order.
std::string Sha256Hex(std::span<const uint8_t> data, HexCase letterCase);
std::string Sha256Hex(std::string_view utf8Text, HexCase letterCase);
std::string Sha1Hex(std::span<const uint8_t> data, HexCase letterCase);
std::string Sha1Hex(std::string_view utf8Text, HexCase letterCase);
std::string Md5Hex(std::span<const uint8_t> data, HexCase letterCase);
std::string Md5Hex(std::string_view utf8Text, HexCase letterCase);

// Two hexadecimal digits per byte, culture-independent.
std::string ToHex(std::span<const uint8_t> bytes, HexCase letterCase);

// SHA-256 of many texts in a row: the digest's implementation is looked up once per process and
// one context is reused for every text, where each `Sha256` call sets up its own. One hasher
// serves one thread at a time.
//
// A text can also be taken in pieces: `Begin`, then `Update` with its bytes in order, then
// `Final`. Pieces of whole 64-byte blocks are hashed where they lie; any other piece leaves its
// last partial block to be copied and finished with the next one. `Hash` starts again.
class Sha256Hasher
{
public:
    static constexpr size_t BlockSize = 64;

    Sha256Hasher();
    ~Sha256Hasher();
    Sha256Hasher(const Sha256Hasher&) = delete;
    Sha256Hasher& operator=(const Sha256Hasher&) = delete;

    Sha256Digest Hash(std::string_view utf8Text);

    void Begin();
    void Update(std::string_view bytes);
    void Update(std::span<const uint8_t> bytes);
    Sha256Digest Final();

private:
    struct Context;
    Context* _context;
};

} // namespace Platform::Crypto
