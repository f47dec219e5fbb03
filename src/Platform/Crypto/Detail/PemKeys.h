#pragma once

// Reading RSA keys from PEM text, shared by the private and the public key. Only the room's .cpp
// files include this; it names OpenSSL's key type by its forward declaration.

#include <memory>
#include <string_view>

struct evp_pkey_st;

namespace Platform::Crypto::Detail
{

struct PKeyDeleter
{
    void operator()(evp_pkey_st* key) const;
};
using PKeyPtr = std::unique_ptr<evp_pkey_st, PKeyDeleter>;

enum class PemKeyPart
{
    Private,
    Public,
};

// The RSA key in `pem`, or CryptographicException with a text that never quotes the PEM: no key
// of that part, an encrypted key (no pass phrase is ever asked for), or a key of another type
// (named by its type, such as "EC").
PKeyPtr ReadRsaPem(std::string_view pem, PemKeyPart part);

} // namespace Platform::Crypto::Detail
