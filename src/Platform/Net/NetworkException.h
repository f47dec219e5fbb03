#pragma once

#include <string>

#include "Platform/Core/Exceptions.h"

namespace Platform::Net
{

// What went wrong below the protocol: the caller's failure handling branches on it (a refused
// address is a programming or settings error, a lost connection is worth a reconnect).
enum class NetworkError
{
    RefusedByPolicy,  // the URL policy refused the address before any connection
    InvalidAddress,   // the address could not be read
    HostNotFound,     // name resolution failed
    ConnectFailed,    // no TCP connection could be made
    TlsFailed,        // TLS handshake or peer verification failed
    ProtocolError,    // the peer broke HTTP, WebSocket or hub framing
    ConnectionLost,   // an open connection ended without a close from the peer
    ConnectionClosed, // the peer or the owner closed the connection
};

// A failure of the network layer. Its message names the address without its query, user
// information or fragment, and never carries a body or a header value.
class NetworkException : public IOException
{
public:
    NetworkException(NetworkError error, std::string message, std::exception_ptr inner = nullptr)
        : IOException(std::move(message), std::move(inner)), _error(error)
    {
    }

    NetworkError Error() const { return _error; }
    std::string TypeName() const override { return "Platform.Net.NetworkException"; }

private:
    NetworkError _error;
};

const char* NetworkErrorName(NetworkError error);

} // namespace Platform::Net
