#include "Platform/Crypto/Detail/OpenSslErrors.h"

#include "Platform/Crypto/Exceptions.h"

#include <openssl/err.h>

namespace Platform::Crypto::Detail
{

void ClearOpenSslErrors()
{
    ERR_clear_error();
}

std::string TakeOpenSslReason()
{
    // ERR_reason_error_string gives the static reason text only; the extra data that some
    // errors carry is left out, since it is not ours to vouch for.
    const unsigned long code = ERR_peek_error();
    ERR_clear_error();
    if (code == 0)
        return {};
    const char* reason = ERR_reason_error_string(code);
    return reason ? std::string(reason) : std::string();
}

void ThrowOpenSslFailure(std::string_view what)
{
    std::string message(what);
    const std::string reason = TakeOpenSslReason();
    if (!reason.empty())
        message += " (OpenSSL: " + reason + ")";
    throw CryptographicException(std::move(message));
}

} // namespace Platform::Crypto::Detail
