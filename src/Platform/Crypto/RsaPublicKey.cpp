/*
 * Reads a PEM key once into a shared, constant `Impl` and checks signatures against it, with a
 * fresh digest context for each call. Failing to set up the check throws, while a signature that
 * does not match is an ordinary false result.
 */
#include "Platform/Crypto/RsaPublicKey.h"

#include "Platform/Core/Assert.h"
#include "Platform/Crypto/Detail/OpenSslErrors.h"
#include "Platform/Crypto/Detail/PemKeys.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace Platform::Crypto
{

struct RsaPublicKey::Impl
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

RsaPublicKey::RsaPublicKey(std::shared_ptr<const Impl> impl) : _impl(std::move(impl)) {}

RsaPublicKey RsaPublicKey::FromPem(std::string_view pem)
{
    auto impl = std::make_shared<Impl>();
    impl->key = Detail::ReadRsaPem(pem, Detail::PemKeyPart::Public);
    return RsaPublicKey(std::move(impl));
}

bool RsaPublicKey::VerifySha256(std::span<const uint8_t> data, std::span<const uint8_t> signature) const
{
    PLATFORM_ASSERT(_impl != nullptr, "VerifySha256 on a moved-from RsaPublicKey");
    static const uint8_t empty = 0;
    const uint8_t* bytes = data.empty() ? &empty : data.data();
    // Either span may be empty with a null pointer; the static byte stands in as an address, and
    // the length passed on stays 0.
    const uint8_t* sig = signature.empty() ? &empty : signature.data();

    // Drops what earlier calls left in this thread's error queue, so that a set-up failure is not
    // reported with unrelated entries.
    Detail::ClearOpenSslErrors();
    std::unique_ptr<EVP_MD_CTX, MdCtxDeleter> ctx(EVP_MD_CTX_new());
    EVP_PKEY_CTX* pkeyCtx = nullptr; // owned by ctx
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), &pkeyCtx, EVP_sha256(), nullptr, _impl->key.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pkeyCtx, RSA_PKCS1_PADDING) <= 0)
        Detail::ThrowOpenSslFailure("The RS256 verifier could not be set up.");

    // Anything but 1 is a signature that does not match (a wrong length reports an error, not 0).
    const bool valid = EVP_DigestVerify(ctx.get(), sig, signature.size(), bytes, data.size()) == 1;
    // A rejected signature can leave entries in the queue. They are dropped because false is a
    // normal answer here, and a later OpenSSL call on this thread must not take them for its own.
    Detail::ClearOpenSslErrors();
    return valid;
}

} // namespace Platform::Crypto
