/*
 * Signs JSON payloads as RS256 tokens and checks tokens against the same RSA key. Sign and Verify
 * both go through Ensure, which on its first call loads the key from the data folder or generates
 * one, saves a new one there and caches the parsed pair. OpenSSL reads and writes the PEM texts,
 * and the Platform classes sign and check with them. The helpers here throw IOException when they
 * fail, while a token that does not fit gives an empty result.
 */
#include "ServerKey.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Crypto/RsaPrivateKey.h"
#include "Platform/Crypto/RsaPublicKey.h"

namespace DevServer
{

namespace
{

// The one header this key signs with (Platform::Crypto::EncodeJwtRs256 without a key id).
constexpr std::string_view TokenHeader = R"({"alg":"RS256","typ":"JWT"})";

// One deleter for both OpenSSL types, so that Owned releases a key or a BIO on every way out, also
// when Fail throws.
struct Free
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
};

template <typename T> using Owned = std::unique_ptr<T, Free>;

[[noreturn]] void Fail(const std::string& what)
{
    // OpenSSL's queue may name the key's bytes; it is dropped, never quoted.
    ERR_clear_error();
    throw Platform::IOException("The local server's key: " + what);
}

// `write` receives a memory BIO and must return 1 on success, as OpenSSL's PEM writers do.
template <typename Write> std::string ToPem(Write&& write)
{
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1)
        Fail("cannot write a PEM text");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    // Copied out here, because the buffer belongs to the BIO and goes with it.
    return std::string(data, static_cast<size_t>(size));
}

// The private and public PEM texts of a new key, or of the private key in `pem`.
std::pair<std::string, std::string> KeyTexts(const std::optional<std::string>& pem)
{
    Owned<EVP_PKEY> key;
    if (pem)
    {
        // The BIO reads straight from `pem` without copying it, so the text must outlive it.
        Owned<BIO> bio(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())));
        key.reset(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
        if (!key)
            Fail(std::string("the file ") + ServerKey::FileName + " does not hold a private key");
    }
    else
    {
        key.reset(EVP_RSA_gen(2048));
        if (!key)
            Fail("cannot make an RSA key");
    }
    // No cipher is passed, so this text is plain PEM and the file mode set in WritePrivateFile
    // decides who can read it.
    std::string privatePem = ToPem(
        [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    std::string publicPem = ToPem([&](BIO* bio) { return PEM_write_bio_PUBKEY(bio, key.get()); });
    return {std::move(privatePem), std::move(publicPem)};
}

// None when the file cannot be opened. An existing but empty file gives an empty text instead,
// which KeyTexts refuses rather than replaces.
std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Written under a temporary name, readable by its owner only from the start, then renamed, so
// that a crash never leaves half a key under the real name.
void WritePrivateFile(const std::filesystem::path& path, const std::string& text)
{
    // Placed beside the real file, since a rename is atomic only within one file system. A
    // leftover of an earlier crash is removed first, because O_EXCL refuses a name that exists.
    const std::filesystem::path temporary = path.string() + ".new";
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        Fail("cannot create " + temporary.string() + ": " + std::strerror(errno));
    ::fchmod(fd, 0600);
    size_t written = 0;
    // One call may take fewer bytes than asked: if the first takes 1000 of 1700, the next starts
    // at offset 1000 and asks for 700.
    while (written < text.size())
    {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
        {
            ::close(fd);
            Fail("cannot write " + temporary.string());
        }
        written += static_cast<size_t>(n);
    }
    ::fsync(fd);
    ::close(fd);
    // Comes after fsync, so the real name does not point at contents that never reached the disk.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        Fail("cannot write " + path.string() + ": " + std::strerror(errno));
}

} // namespace

struct ServerKey::Keys
{
    Platform::Crypto::RsaPrivateKey privateKey;
    Platform::Crypto::RsaPublicKey publicKey;
};

ServerKey::ServerKey(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

// Defaulted here rather than in the header, because deleting Keys needs its complete type.
ServerKey::~ServerKey() = default;

ServerKey::Keys& ServerKey::Ensure()
{
    // Held while the key is loaded or made, so that two first callers cannot end up with two keys.
    // The returned reference stays valid after the unlock, as a cached key is never replaced.
    std::lock_guard lock(_mutex);
    if (_keys)
        return *_keys;
    const std::filesystem::path path = _dataFolder.empty() ? std::filesystem::path() : _dataFolder / FileName;
    std::optional<std::string> stored = path.empty() ? std::nullopt : ReadFile(path);
    auto [privatePem, publicPem] = KeyTexts(stored);
    // Saved before it is cached: if the write throws, _keys stays null and nothing is signed with
    // a key that a restart would lose.
    if (!path.empty() && !stored)
        WritePrivateFile(path, privatePem);
    _keys = std::make_unique<Keys>(Keys{Platform::Crypto::RsaPrivateKey::FromPem(privatePem),
                                        Platform::Crypto::RsaPublicKey::FromPem(publicPem)});
    return *_keys;
}

std::string ServerKey::Sign(std::string_view payloadJson)
{
    return Platform::Crypto::EncodeJwtRs256(payloadJson, Ensure().privateKey);
}

std::optional<std::string> ServerKey::Verify(std::string_view token)
{
    // Exactly two dots are required: "a.b.c" gives first 1 and second 3, while "a.b" and "a.b.c.d"
    // are turned away.
    const size_t first = token.find('.');
    const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos)
        return std::nullopt;
    try
    {
        auto header = Platform::Crypto::Base64UrlDecode(token.substr(0, first));
        // The decoded header must match byte for byte, so a token that names another algorithm is
        // refused before the key is used.
        if (std::string_view(reinterpret_cast<const char*>(header.data()), header.size()) != TokenHeader)
            return std::nullopt;
        auto signature = Platform::Crypto::Base64UrlDecode(token.substr(second + 1));
        // The signature covers the first two parts in their encoded form, with the dot between
        // them, so the check runs on the token's own characters.
        std::string_view signedPart = token.substr(0, second);
        if (!Ensure().publicKey.VerifySha256(
                {reinterpret_cast<const uint8_t*>(signedPart.data()), signedPart.size()}, signature))
            return std::nullopt;
        // Decodes without checking, so it must stay behind VerifySha256.
        return Platform::Crypto::DecodeJwtPayloadUnverified(token);
    }
    catch (const Platform::FormatException&)
    {
        // A part that cannot be decoded counts as a token that does not verify. An IOException
        // from Ensure is not caught and reaches the caller.
        return std::nullopt;
    }
}

} // namespace DevServer
