#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Platform::Crypto
{

// An RSA private key read from PEM text, for RSASSA-PKCS1-v1_5 signatures with SHA-256 (the
// "RS256" of JSON Web Tokens). Immutable once read: copies share the key, and one key may sign
// on several threads at once.
class RsaPrivateKey
{
public:
    // Accepts PKCS#8 ("BEGIN PRIVATE KEY") and PKCS#1 ("BEGIN RSA PRIVATE KEY") texts. An
    // encrypted key, a key of another type (EC, for one) or a text without a private key throws
    // CryptographicException; its text never quotes the PEM.
    static RsaPrivateKey FromPem(std::string_view pem);

    // The PKCS#1 v1.5 signature of SHA-256(data), as long as the modulus.
    std::vector<uint8_t> SignSha256(std::span<const uint8_t> data) const;

private:
    struct Impl;
    explicit RsaPrivateKey(std::shared_ptr<const Impl> impl);

    std::shared_ptr<const Impl> _impl;
};

} // namespace Platform::Crypto
