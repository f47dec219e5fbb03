/*
 * Derives short tags from secrets with a keyed hash and pairs them for log redaction. Every tag
 * depends on one key, drawn when the first tag is made.
 */
#include "Platform/Crypto/SecretTag.h"

#include "Platform/Core/SecretRedaction.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Crypto/SecureRandom.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <span>

namespace Platform::Crypto
{

namespace
{

// Two digits show one byte, so the tag uses the first 4 bytes of the digest.
constexpr size_t TagDigits = 8;

const std::array<uint8_t, 32>& RunKey()
{
    // The language runs this initialiser once even when threads race; if `FillRandom` throws, the
    // next call tries again.
    static const std::array<uint8_t, 32> key = []
    {
        std::array<uint8_t, 32> bytes{};
        FillRandom(bytes);
        return bytes;
    }();
    return key;
}

} // namespace

std::string SecretTag(std::string_view secret)
{
    const auto& key = RunKey();
    std::array<uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const uint8_t*>(secret.data()),
         secret.size(), digest.data(), &length);
    return "#" + ToHex(std::span<const uint8_t>(digest.data(), TagDigits / 2), HexCase::Lower);
}

void KeepOutOfLogs(std::string_view secret)
{
    // Secrets below the minimum length are not registered.
    if (secret.size() >= SecretRedaction::MinimumLength && !SecretRedaction::IsRegistered(secret))
        SecretRedaction::Add(secret, SecretTag(secret));
}

} // namespace Platform::Crypto
