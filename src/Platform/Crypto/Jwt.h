#pragma once

#include "Platform/Crypto/Forward.h"

// Compact JSON Web Tokens signed with RS256, and reading a token's payload without checking it.
// The payload is JSON text that the caller wrote with its own JSON writer; this layer neither
// parses nor reorders it. Error texts never quote a token or a key.

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Crypto
{

// "header.payload.signature", each part Base64url without padding. The header is
// {"alg":"RS256","typ":"JWT"}, with "kid" after them when a key id is given; the signature is
// RSASSA-PKCS1-v1_5 with SHA-256 over the first two parts as they stand in the token.
std::string EncodeJwtRs256(std::string_view payloadJson, const RsaPrivateKey& key,
                           std::optional<std::string_view> keyId = std::nullopt);

// The payload text of a compact token: its second of exactly three dot-separated parts,
// Base64url-decoded. NOTE: nothing is verified (neither the signature nor any claim), so the
// result is only as trustworthy as the channel the token came through. A text that is not three
// parts, or whose payload is not Base64url, throws FormatException.
std::string DecodeJwtPayloadUnverified(std::string_view token);

} // namespace Platform::Crypto
