#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/Forward.h"
#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/TlsSettings.h"
#include "Platform/Net/UrlPolicy.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Net
{

struct WebSocketClientOptions
{
    // Extra fields of the opening request (fields the handshake owns are dropped).
    HttpHeaders Headers;
    UrlPolicy Policy;
    TlsSettings Tls;
    // Resolution, connection, TLS and the opening handshake together (network thread's clock).
    TimeSpan OpenTimeout = TimeSpan::FromSeconds(30);
    // The close handshake.
    TimeSpan CloseTimeout = TimeSpan::FromSeconds(5);
    size_t MaxMessageSize = 64 * 1024 * 1024;
    // Null: the process's network thread.
    std::shared_ptr<NetworkThread> Thread;
};

enum class WebSocketState
{
    None,
    Connecting,
    Open,
    Closing,
    Closed,
};

// A ws or wss client of text frames. The socket lives on the network thread; its messages reach
// the main thread in arrival order through the main-thread queue, each one a call of the message
// handler. Messages wait in an inbox of the client's own: the main thread's turn that takes them
// takes every message that has arrived by then (also those that arrive while it handles them, for
// a few rounds), so a burst is handled in one turn and no message costs an allocation of its own. The closed handler runs once when an open socket ends: with null for a clean close
// (by either side), with the failure otherwise; after it, and after Abort, no handler runs.
//
// Destroying the client aborts the socket. Main-thread only.
class WebSocketClient
{
public:
    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    void SetMessageHandler(std::function<void(std::string text)> handler);
    // As SetMessageHandler, with the message's bytes where they arrived: the view is valid during
    // the call. When both are set, only this one is called.
    void SetMessageViewHandler(std::function<void(std::string_view text)> handler);
    void SetClosedHandler(std::function<void(std::exception_ptr failure)> handler);

    // Checks the address against the URL policy, then opens the socket. Fails with
    // NetworkException (refused address, transport failure, a declined upgrade),
    // TimeoutException or OperationCanceledException. A client connects once.
    Task<> ConnectAsync(std::string url, WebSocketClientOptions options = {}, CancellationToken cancellationToken = {});
    // Queues a text frame (a copy of the bytes); InvalidOperationException unless the socket is
    // open.
    void Send(std::string_view text);
    // Sends what is queued, then the close handshake; ends when the socket is closed.
    Task<> CloseAsync();
    // Drops the socket at once; no handler runs after this.
    void Abort();
    WebSocketState State() const;

    // The client's state, shared with the socket's callbacks (defined in the .cpp).
    struct Core;

private:
    std::shared_ptr<Core> _core;
};

} // namespace Platform::Net
