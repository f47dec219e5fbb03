#pragma once

// Forward declarations of the crypto layer's types, for headers that only name them.

namespace Platform::Crypto
{
class RsaPrivateKey;
class RsaPublicKey;
class CryptographicException;
class InvalidDataException;
enum class HexCase;
} // namespace Platform::Crypto
