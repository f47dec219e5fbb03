#pragma once

// The crypto layer's own failures. Their texts name what went wrong in this system's terms and
// never quote key material, tokens or the data being processed; OpenSSL's and zlib's error
// structures never leave the room.

#include "Platform/Core/Exceptions.h"

namespace Platform::Crypto
{

// A key that cannot be read or used, or an OpenSSL operation that failed.
PLATFORM_DECLARE_EXCEPTION(CryptographicException, SystemException,
                           "System.Security.Cryptography.CryptographicException",
                           "Error occurred during a cryptographic operation.");

// Compressed data that is not a complete, well-formed gzip stream, or whose decompressed size
// passes the caller's limit.
PLATFORM_DECLARE_EXCEPTION(InvalidDataException, SystemException, "System.IO.InvalidDataException",
                           "Found invalid data while decoding.");

} // namespace Platform::Crypto
