/*
 * Reads a PEM key once into a shared, constant `Impl` and signs through OpenSSL's EVP interface.
 * Each signature has a digest context of its own, so concurrent calls have only the key in common.
 */
#include "Platform/Crypto/RsaPrivateKey.h"

#include "Platform/Core/Assert.h"
#include "Platform/Crypto/Detail/OpenSslErrors.h"
#include "Platform/Crypto/Detail/PemKeys.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace Platform::Crypto
{

struct RsaPrivateKey::Impl
{
    Detail::PKeyPtr key;
};

namespace
{
struct MdCtxDeleter
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
} // namespace

RsaPrivateKey::RsaPrivateKey(std::shared_ptr<const Impl> impl) : _impl(std::move(impl)) {}

RsaPrivateKey RsaPrivateKey::FromPem(std::string_view pem)
{
    auto impl = std::make_shared<Impl>();
    impl->key = Detail::ReadRsaPem(pem, Detail::PemKeyPart::Private);
    return RsaPrivateKey(std::move(impl));
}

std::vector<uint8_t> RsaPrivateKey::SignSha256(std::span<const uint8_t> data) const
{
    // Moving from a key leaves its shared pointer null, and the key is dereferenced below.
    PLATFORM_ASSERT(_impl != nullptr, "SignSha256 on a moved-from RsaPrivateKey");
    static const uint8_t empty = 0;
    // An empty span may carry a null pointer, so OpenSSL gets a valid address together with the
    // length 0.
    const uint8_t* bytes = data.empty() ? &empty : data.data();

    // OpenSSL's error queue belongs to the thread and outlives a call; stale entries would be
    // mixed with those of this signature.
    Detail::ClearOpenSslErrors();
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    EVP_PKEY_CTX* pkeyCtx = nullptr; // owned by ctx
    if (!ctx || EVP_DigestSignInit(ctx.get(), &pkeyCtx, EVP_sha256(), nullptr, _impl->key.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pkeyCtx, RSA_PKCS1_PADDING) <= 0)
        Detail::ThrowOpenSslFailure("The RS256 signer could not be set up.");

    size_t size = 0;
    // With a null output this only reports the largest possible size, 256 bytes for a 2048-bit
    // key; the second call signs.
    if (EVP_DigestSign(ctx.get(), nullptr, &size, bytes, data.size()) != 1)
        Detail::ThrowOpenSslFailure("The RS256 signature could not be made.");
    std::vector<uint8_t> signature(size);
    if (EVP_DigestSign(ctx.get(), signature.data(), &size, bytes, data.size()) != 1)
        Detail::ThrowOpenSslFailure("The RS256 signature could not be made.");
    // The second call stores the length it really wrote in `size`.
    signature.resize(size);
    return signature;
}

} // namespace Platform::Crypto
