/*
 * Makes throwaway RSA keys and self-signed certificates as PEM text with OpenSSL. Both public
 * functions draw a fresh key through `NewRsaKey` and turn their objects into text through `ToPem`,
 * so callers receive plain strings and no OpenSSL handles. Handles are held in `Owned` pointers,
 * which release them also when `Fail` throws halfway.
 */
#include "Support/Crypto/TestKeys.h"

#include <arpa/inet.h>
#include <memory>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace Support
{

namespace
{

// One deleter for all the handle types: overload resolution picks the matching OpenSSL function
// from the pointer's type.
struct Free
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(BIO* p) const { BIO_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
};

template <typename T> using Owned = std::unique_ptr<T, Free>;

[[noreturn]] void Fail(const std::string& what)
{
    // OpenSSL keeps errors in a queue per thread; emptying it stops a later, unrelated call from
    // reporting this failure as its own.
    ERR_clear_error();
    throw std::runtime_error("Test key support: " + what);
}

template <typename Write> std::string ToPem(Write&& write)
{
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1)
        Fail("could not write a PEM text");
    char* data = nullptr;
    // `data` points into the memory BIO, so the text is copied with its length before `bio` is
    // freed on return.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

Owned<EVP_PKEY> NewRsaKey(int bits)
{
    Owned<EVP_PKEY> key(EVP_RSA_gen(static_cast<unsigned int>(bits)));
    if (!key)
        Fail("could not generate an RSA key");
    return key;
}

std::string Pkcs8Pem(EVP_PKEY* key)
{
    return ToPem([&](BIO* bio)
                 { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

void AddExtension(X509* cert, int nid, const std::string& value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is passed as both issuer and subject, which is what self-signed means here;
    // the key identifier extensions read from it.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str()));
    if (!ext || X509_add_ext(cert, ext.get(), -1) != 1)
        Fail("could not add a certificate extension");
}

bool IsIpAddress(const std::string& host)
{
    // Sixteen bytes hold an IPv6 address, the larger of the two results.
    unsigned char buffer[16];
    return inet_pton(AF_INET, host.c_str(), buffer) == 1 || inet_pton(AF_INET6, host.c_str(), buffer) == 1;
}

} // namespace

RsaTestKeyPair GenerateRsaTestKeyPair(int bits)
{
    const auto key = NewRsaKey(bits);
    RsaTestKeyPair pair;
    pair.PrivateKeyPem = Pkcs8Pem(key.get());
    // The same key in the traditional encoding ("BEGIN RSA PRIVATE KEY"), beside the PKCS#8 form
    // above ("BEGIN PRIVATE KEY"), so readers of both can be tested with one pair.
    pair.Pkcs1PrivateKeyPem = ToPem(
        [&](BIO* bio) {
            return PEM_write_bio_PrivateKey_traditional(bio, key.get(), nullptr, nullptr, 0, nullptr,
                                                        nullptr);
        });
    pair.PublicKeyPem = ToPem([&](BIO* bio) { return PEM_write_bio_PUBKEY(bio, key.get()); });
    return pair;
}

SelfSignedCertificate MakeSelfSignedCertificate(const std::string& hostName)
{
    const auto key = NewRsaKey(2048);
    Owned<X509> cert(X509_new());
    if (!cert)
        Fail("could not create a certificate");

    uint64_t serial = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) != 1)
        Fail("could not draw a serial number");
    serial &= 0x7FFFFFFFFFFFFFFFull; // positive, as serial numbers must be

    X509_NAME* name = X509_get_subject_name(cert.get());
    // Version numbers count from 0, so 2 means X.509 v3, which extensions require. The && chain
    // stops at the first failing step. The issuer is set last because it copies the subject name,
    // which must have its CN by then.
    const bool ok = X509_set_version(cert.get(), 2) == 1 &&
                    ASN1_INTEGER_set_uint64(X509_get_serialNumber(cert.get()), serial) == 1 &&
                    // A minute of slack so that a peer whose clock is slightly behind still sees it as valid.
                    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60) != nullptr &&
                    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 60 * 60) != nullptr &&
                    X509_set_pubkey(cert.get(), key.get()) == 1 &&
                    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                               reinterpret_cast<const unsigned char*>(hostName.c_str()), -1,
                                               -1, 0) == 1 &&
                    X509_set_issuer_name(cert.get(), name) == 1;
    if (!ok)
        Fail("could not fill the certificate");

    // The extensions of a usual self-signed development certificate; the host lives in the
    // subject alternative name, which is what TLS clients check.
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    // Hashes the public key, so the key has to be set already. The authority identifier on the
    // next line copies this value and, with "always", fails without it, so the order matters.
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_authority_key_identifier, "keyid:always");
    AddExtension(cert.get(), NID_subject_alt_name, (IsIpAddress(hostName) ? "IP:" : "DNS:") + hostName);

    // Signed last, since the signature covers all fields and extensions; a change after it would
    // make the certificate invalid. Success returns the signature's size, so 0 is the failure.
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0)
        Fail("could not sign the certificate");

    SelfSignedCertificate result;
    result.CertificatePem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()); });
    result.PrivateKeyPem = Pkcs8Pem(key.get());
    return result;
}

} // namespace Support
