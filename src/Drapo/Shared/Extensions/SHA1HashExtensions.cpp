/*
 * Produces the upper-case hexadecimal SHA-1 text of a byte span through the platform's digest
 * function.
 */
#include "Drapo/Shared/Extensions/SHA1HashExtensions.h"

#include "Platform/Crypto/Digests.h"

namespace Drapo::Shared::Extensions
{

std::string SHA1HashExtensions::GetHashSHA1(std::span<const uint8_t> data)
{
    return Platform::Crypto::Sha1Hex(data, Platform::Crypto::HexCase::Upper);
}

} // namespace Drapo::Shared::Extensions
