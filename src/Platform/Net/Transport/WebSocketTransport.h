#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Net/Forward.h"
#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/Transport/TransportResult.h"
#include "Platform/Net/Url.h"

namespace Platform::Net
{

class TlsClientContext;

// One client WebSocket on the network thread: resolve, connect, TLS, the opening handshake
// with the caller's headers, then a read loop and a write queue of text frames. The callbacks
// run on the network thread: `OnOpen` once when the socket is open, `OnMessage` per text message
// in arrival order (its bytes, valid during the call), and `OnClosed` exactly once at the end
// (success for a clean close by either side, otherwise the failure), after which no callback runs.
class WebSocketTransport
{
public:
    struct Options
    {
        Url Address;
        HttpHeaders Headers;
        // Resolution, connection, TLS and the opening handshake together.
        std::chrono::milliseconds OpenTimeout{30'000};
        // The close handshake.
        std::chrono::milliseconds CloseTimeout{5'000};
        bool LoopbackEndpointsOnly = true;
        size_t MaxMessageSize = 64 * 1024 * 1024;
        // Required for wss.
        std::shared_ptr<TlsClientContext> Tls;
    };

    struct Callbacks
    {
        std::function<void()> OnOpen;
        std::function<void(std::string_view text)> OnMessage;
        std::function<void(TransportResult result)> OnClosed;
    };

    virtual ~WebSocketTransport() = default;

    // Queues a text frame (a copy of the bytes, into a queue whose room is kept); frames are
    // written in the order queued. Ignored once closing.
    virtual void Send(std::string_view text) = 0;
    // Writes what is queued, then runs the close handshake; OnClosed reports success.
    virtual void Close() = 0;
    // Drops the connection without a handshake; OnClosed reports a cancellation.
    virtual void Abort() = 0;

    // All three are thread-safe.
    static std::shared_ptr<WebSocketTransport> Open(NetworkThread& thread, Options options, Callbacks callbacks);
};

} // namespace Platform::Net
