#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Net/Forward.h"
#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/TlsSettings.h"

namespace Platform::Net
{

// A request as a server reads it.
struct HttpServerRequest
{
    std::string Method;
    // As sent: path and query.
    std::string Target;
    // The target's path, not decoded.
    std::string Path;
    // The target's query without "?", empty when there is none.
    std::string Query;
    HttpHeaders Headers;
    std::string Body;
};

struct HttpServerResponse
{
    int StatusCode = 200;
    HttpHeaders Headers;
    std::string Body;
    // Closes the connection instead of answering (a server that went away mid-request).
    bool DropConnection = false;
};

// One accepted WebSocket, seen from the server. Thread-safe; text frames are written in the
// order sent.
class IServerWebSocket
{
public:
    virtual ~IServerWebSocket() = default;
    virtual void Send(std::string text) = 0;
    // Writes what is queued, then runs the close handshake.
    virtual void Close() = 0;
    // Drops the connection without a handshake.
    virtual void Abort() = 0;
};

// What a server does with an accepted WebSocket's messages. Called on the server's thread:
// `OnMessageView` per text message in arrival order, `OnClosed` once at the end, and nothing after.
class IServerWebSocketHandler
{
public:
    virtual ~IServerWebSocketHandler() = default;
    virtual void OnMessage(std::string text) = 0;
    // The message as a view of the socket's read buffer, valid during the call only. By default
    // it goes to OnMessage as a string of its own; a handler that reads it where it lies takes it here.
    virtual void OnMessageView(std::string_view text) { OnMessage(std::string(text)); }
    virtual void OnClosed() = 0;
};

// The application side of a server. Called on the server's thread.
class IHttpServerHandler
{
public:
    virtual ~IHttpServerHandler() = default;
    // Answers a plain request by calling `respond` once, now or later, from any thread.
    virtual void HandleRequest(HttpServerRequest request, std::function<void(HttpServerResponse)> respond) = 0;
    // For a WebSocket upgrade: the handler of the new socket, or null to answer 404. The
    // socket starts reading once this returns.
    virtual std::shared_ptr<IServerWebSocketHandler> AcceptWebSocket(const HttpServerRequest& request,
                                                                     std::shared_ptr<IServerWebSocket> socket) = 0;
};

// An HTTP and WebSocket server on its own network thread, for the local game server and the
// tests. It listens on one address (loopback by default), plain or with TLS. Out of descriptors
// (EMFILE, ENFILE), it stops accepting for a while, doubling the pause up to a second, instead
// of trying again at once: the waiting connections stay queued until descriptors are free.
class HttpServer
{
public:
    struct Options
    {
        std::string Address = "127.0.0.1";
        // 0 takes any free port; `Port()` tells which.
        uint16_t Port = 0;
        std::optional<TlsServerCredentials> Tls;
        size_t MaxRequestBodySize = 64 * 1024 * 1024;
        size_t MaxMessageSize = 64 * 1024 * 1024;
        // Shared by every connection for the requests and messages still arriving (see
        // InputBudget); a connection whose input would pass it is dropped. Null: no shared bound.
        std::shared_ptr<InputBudget> UnfinishedInput;
        // Reading one request, and an idle kept-alive connection.
        std::chrono::milliseconds RequestTimeout{30'000};
    };

    HttpServer(Options options, std::shared_ptr<IHttpServerHandler> handler);
    // Stops when still running.
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds and listens; throws NetworkException (ConnectFailed) when the address cannot be
    // bound, or (TlsFailed) when the credentials cannot be read.
    void Start();
    // Closes the listener and every connection and ends the thread. Never called on the
    // server's own thread. A server starts once.
    void Stop();
    uint16_t Port() const;
    // The server's thread: there from construction until Stop.
    NetworkThread& Thread();

private:
    class Impl;
    std::shared_ptr<Impl> _impl;
};

} // namespace Platform::Net
