#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Platform::Crypto
{

// An RSA public key read from PEM text, to check RS256 signatures. Immutable once read: copies
// share the key, and one key may be used on several threads at once.
class RsaPublicKey
{
public:
    // Accepts SubjectPublicKeyInfo ("BEGIN PUBLIC KEY") and PKCS#1 ("BEGIN RSA PUBLIC KEY")
    // texts; other texts and other key types throw CryptographicException.
    static RsaPublicKey FromPem(std::string_view pem);

    // True only when `signature` is the PKCS#1 v1.5 signature of SHA-256(data) by this key's
    // private half; a malformed signature is simply false.
    bool VerifySha256(std::span<const uint8_t> data, std::span<const uint8_t> signature) const;

private:
    struct Impl;
    explicit RsaPublicKey(std::shared_ptr<const Impl> impl);

    std::shared_ptr<const Impl> _impl;
};

} // namespace Platform::Crypto
