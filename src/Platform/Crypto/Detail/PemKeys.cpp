#include "Platform/Crypto/Detail/PemKeys.h"

#include "Platform/Crypto/Detail/OpenSslErrors.h"
#include "Platform/Crypto/Exceptions.h"

#include <climits>
#include <openssl/bio.h>
#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <string>

namespace Platform::Crypto::Detail
{

void PKeyDeleter::operator()(evp_pkey_st* key) const
{
    EVP_PKEY_free(key);
}

namespace
{

struct BioDeleter
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};

struct DecoderDeleter
{
    void operator()(OSSL_DECODER_CTX* ctx) const { OSSL_DECODER_CTX_free(ctx); }
};

// OpenSSL would otherwise prompt on the terminal for the pass phrase of an encrypted key.
int RefusePassPhrase(char*, int, int, void* asked)
{
    *static_cast<bool*>(asked) = true;
    return -1;
}

} // namespace

PKeyPtr ReadRsaPem(std::string_view pem, PemKeyPart part)
{
    const char* partName = part == PemKeyPart::Private ? "private" : "public";
    if (pem.size() > INT_MAX)
        throw CryptographicException(std::string("The PEM text is too long to hold an RSA ") + partName +
                                     " key.");

    ClearOpenSslErrors();
    std::unique_ptr<BIO, BioDeleter> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio)
        ThrowOpenSslFailure("The PEM text could not be read.");

    EVP_PKEY* raw = nullptr;
    // The private form asks for the whole key pair, so that a public key alone is not taken for a
    // private one; a private key is accepted where a public one is asked for, as it holds one.
    const int selection = part == PemKeyPart::Private ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY;
    std::unique_ptr<OSSL_DECODER_CTX, DecoderDeleter> decoder(
        OSSL_DECODER_CTX_new_for_pkey(&raw, "PEM", nullptr, nullptr, selection, nullptr, nullptr));
    if (!decoder)
        ThrowOpenSslFailure("The PEM decoder could not be created.");
    bool passPhraseAsked = false;
    OSSL_DECODER_CTX_set_pem_password_cb(decoder.get(), RefusePassPhrase, &passPhraseAsked);

    const bool decoded = OSSL_DECODER_from_bio(decoder.get(), bio.get()) == 1 && raw != nullptr;
    PKeyPtr key(raw);
    ClearOpenSslErrors();
    if (passPhraseAsked)
        throw CryptographicException(
            "The PEM text holds an encrypted private key; only unencrypted keys are supported.");
    if (!decoded)
        throw CryptographicException(std::string("The PEM text does not hold a ") + partName + " key.");
    if (EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA)
    {
        const char* type = EVP_PKEY_get0_type_name(key.get());
        throw CryptographicException(std::string("The PEM text holds a key of type ") +
                                     (type ? type : "unknown") + "; an RSA key is required.");
    }
    return key;
}

} // namespace Platform::Crypto::Detail
