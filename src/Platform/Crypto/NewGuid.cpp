#include "Platform/Crypto/NewGuid.h"

#include "Platform/Crypto/SecureRandom.h"

namespace Platform::Crypto
{

Guid NewGuid()
{
    std::array<uint8_t, 16> bytes{};
    FillRandom(bytes);
    // `Guid` takes its bytes in the runtime's order, where the third field is little-endian: its
    // high byte, which carries the version, is index 7. The variant is in index 8, as in the text.
    bytes[7] = static_cast<uint8_t>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid(bytes);
}

} // namespace Platform::Crypto
