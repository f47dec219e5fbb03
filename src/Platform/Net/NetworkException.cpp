/*
 * Maps each NetworkError to its enumerator's spelling as a string literal, so callers never free
 * the result.
 */
#include "Platform/Net/NetworkException.h"

namespace Platform::Net
{

const char* NetworkErrorName(NetworkError error)
{
    switch (error)
    {
    case NetworkError::RefusedByPolicy:
        return "RefusedByPolicy";
    case NetworkError::InvalidAddress:
        return "InvalidAddress";
    case NetworkError::HostNotFound:
        return "HostNotFound";
    case NetworkError::ConnectFailed:
        return "ConnectFailed";
    case NetworkError::TlsFailed:
        return "TlsFailed";
    case NetworkError::ProtocolError:
        return "ProtocolError";
    case NetworkError::ConnectionLost:
        return "ConnectionLost";
    case NetworkError::ConnectionClosed:
        return "ConnectionClosed";
    }
    // Reached only by a value outside the enumerators; with no default label above, compilers can
    // warn when a new one lacks its case.
    return "Unknown";
}

} // namespace Platform::Net
