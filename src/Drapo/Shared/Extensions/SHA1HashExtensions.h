#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Drapo::Shared::Extensions
{

struct SHA1HashExtensions
{
    // The SHA-1 digest of the bytes as 40 upper-case hexadecimal digits: the checksum text the
    // server returns for an uploaded look image, compared exactly.
    static std::string GetHashSHA1(std::span<const uint8_t> data);
};

} // namespace Drapo::Shared::Extensions
