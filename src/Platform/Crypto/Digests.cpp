/*
 * Computes SHA-256, SHA-1 and MD5 digests through OpenSSL and writes them as hexadecimal text.
 * One-off calls funnel through a single template that checks the result's size, and the text
 * overloads reinterpret their characters as bytes first. The hasher class instead keeps an OpenSSL
 * context for its whole lifetime and restarts it for each text, either in one call or as a begin,
 * update, final sequence. OpenSSL failures on either path end in the same throwing helper.
 */
#include "Platform/Crypto/Digests.h"

#include "Platform/Crypto/Detail/OpenSslErrors.h"

#include <openssl/evp.h>

namespace Platform::Crypto
{

namespace
{

std::span<const uint8_t> Utf8Bytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// N must equal the digest size of `md`: OpenSSL writes straight into the array, and the size
// comparison comes only afterwards.
template <size_t N>
std::array<uint8_t, N> Digest(const EVP_MD* md, std::span<const uint8_t> data, const char* name)
{
    std::array<uint8_t, N> out{};
    unsigned int size = 0;
    // An empty span may carry a null pointer, so OpenSSL is given the address of a real byte along
    // with length zero.
    static const uint8_t empty = 0;
    const uint8_t* bytes = data.empty() ? &empty : data.data();
    if (md == nullptr || EVP_Digest(bytes, data.size(), out.data(), &size, md, nullptr) != 1 || size != N)
        Detail::ThrowOpenSslFailure(std::string("The ") + name + " digest could not be computed.");
    return out;
}

} // namespace

Sha256Digest Sha256(std::span<const uint8_t> data)
{
    return Digest<32>(EVP_sha256(), data, "SHA-256");
}

Sha256Digest Sha256(std::string_view utf8Text)
{
    return Sha256(Utf8Bytes(utf8Text));
}

Sha1Digest Sha1(std::span<const uint8_t> data)
{
    return Digest<20>(EVP_sha1(), data, "SHA-1");
}

Sha1Digest Sha1(std::string_view utf8Text)
{
    return Sha1(Utf8Bytes(utf8Text));
}

Md5Digest Md5(std::span<const uint8_t> data)
{
    return Digest<16>(EVP_md5(), data, "MD5");
}

Md5Digest Md5(std::string_view utf8Text)
{
    return Md5(Utf8Bytes(utf8Text));
}

std::string Sha256Hex(std::span<const uint8_t> data, HexCase letterCase)
{
    return ToHex(Sha256(data), letterCase);
}

std::string Sha256Hex(std::string_view utf8Text, HexCase letterCase)
{
    return ToHex(Sha256(utf8Text), letterCase);
}

std::string Sha1Hex(std::span<const uint8_t> data, HexCase letterCase)
{
    return ToHex(Sha1(data), letterCase);
}

std::string Sha1Hex(std::string_view utf8Text, HexCase letterCase)
{
    return ToHex(Sha1(utf8Text), letterCase);
}

std::string Md5Hex(std::span<const uint8_t> data, HexCase letterCase)
{
    return ToHex(Md5(data), letterCase);
}

std::string Md5Hex(std::string_view utf8Text, HexCase letterCase)
{
    return ToHex(Md5(utf8Text), letterCase);
}

// The high half of each byte comes first: 0xAF becomes "af" or "AF". Empty input gives empty text.
std::string ToHex(std::span<const uint8_t> bytes, HexCase letterCase)
{
    const char* digits = letterCase == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes)
    {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

// Defined here so that the header needs no OpenSSL type.
struct Sha256Hasher::Context
{
    EVP_MD_CTX* Digest = nullptr;
};

namespace
{
// Fetched once: the lookup of an implementation is what makes a one-off digest costly.
const EVP_MD* Sha256Implementation()
{
    // A function-local static is initialized once even when several threads arrive together. The
    // fetched object is not freed, so the pointer stays valid for every hasher.
    static const EVP_MD* const md = []() -> const EVP_MD* {
        if (EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA2-256", nullptr))
            return fetched;
        return EVP_sha256();
    }();
    return md;
}
} // namespace

Sha256Hasher::Sha256Hasher() : _context(new Context)
{
    _context->Digest = EVP_MD_CTX_new();
    if (_context->Digest == nullptr)
    {
        // The destructor does not run when a constructor throws, so the holder must be released
        // here.
        delete _context;
        Detail::ThrowOpenSslFailure("The SHA-256 digest could not be set up.");
    }
}

Sha256Hasher::~Sha256Hasher()
{
    // The OpenSSL context goes first, as its pointer lives in the holder deleted next.
    EVP_MD_CTX_free(_context->Digest);
    delete _context;
}

Sha256Digest Sha256Hasher::Hash(std::string_view utf8Text)
{
    Sha256Digest out{};
    unsigned int size = 0;
    // The init step discards whatever the context held, including an unfinished piecewise digest.
    // The chain stops at the first failing step, so nothing is finalized after a failed update.
    if (EVP_DigestInit_ex2(_context->Digest, Sha256Implementation(), nullptr) != 1 ||
        EVP_DigestUpdate(_context->Digest, utf8Text.data(), utf8Text.size()) != 1 ||
        EVP_DigestFinal_ex(_context->Digest, out.data(), &size) != 1 || size != out.size())
        Detail::ThrowOpenSslFailure("The SHA-256 digest could not be computed.");
    return out;
}

// Must precede the first Update of each text, since it resets the reused context.
void Sha256Hasher::Begin()
{
    if (EVP_DigestInit_ex2(_context->Digest, Sha256Implementation(), nullptr) != 1)
        Detail::ThrowOpenSslFailure("The SHA-256 digest could not be computed.");
}

// Only the order of the bytes counts, not where they are cut: "ab" then "c" gives the digest of
// "abc".
void Sha256Hasher::Update(std::string_view bytes)
{
    if (EVP_DigestUpdate(_context->Digest, bytes.data(), bytes.size()) != 1)
        Detail::ThrowOpenSslFailure("The SHA-256 digest could not be computed.");
}

void Sha256Hasher::Update(std::span<const uint8_t> bytes)
{
    Update(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Ends the sequence; the context takes no further pieces until Begin or Hash initializes it again.
Sha256Digest Sha256Hasher::Final()
{
    Sha256Digest out{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(_context->Digest, out.data(), &size) != 1 || size != out.size())
        Detail::ThrowOpenSslFailure("The SHA-256 digest could not be computed.");
    return out;
}

} // namespace Platform::Crypto
