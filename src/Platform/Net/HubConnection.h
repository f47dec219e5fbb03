#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/Forward.h"
#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/HubConnectionState.h"
#include "Platform/Net/IRetryPolicy.h"
#include "Platform/Net/TlsSettings.h"
#include "Platform/Net/UrlPolicy.h"
#include "Platform/Tasks/AsyncChannel.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Net
{

struct HubConnectionOptions
{
    // The hub address (ws or wss), opened directly, with no negotiation request first.
    std::string Url;
    // Read at every connection and reconnection; its token goes out as "Authorization: Bearer
    // <token>", and no such field when it answers none or an empty text. Never put in the query.
    std::function<std::optional<std::string>()> AccessTokenProvider;
    // Extra fields of the opening request ("Accept-Language").
    HttpHeaders Headers;
    // Automatic reconnection after a loss; none: a loss ends the connection.
    std::shared_ptr<IRetryPolicy> RetryPolicy;
    // Receiving nothing, not even a ping, for this long counts as a loss.
    TimeSpan ServerTimeout = TimeSpan::FromSeconds(30);
    // A ping goes out when nothing was sent for this long.
    TimeSpan KeepAliveInterval = TimeSpan::FromSeconds(15);
    // A server that opens the socket but does not answer the handshake in this time fails the start.
    TimeSpan HandshakeTimeout = TimeSpan::FromSeconds(15);
    // A call without a stream that gets no Completion in this time fails with TimeoutException,
    // however lively the connection is: the server's pings keep the connection, not the call.
    TimeSpan InvocationTimeout = TimeSpan::FromSeconds(60);
    // Where the connection writes its lines (start, loss, reconnection, messages it ignores);
    // null: the default logger. No line holds the token, a query or a payload.
    std::shared_ptr<ILogger> Logger;
    UrlPolicy Policy;
    TlsSettings Tls;
    // Null: the process's network thread.
    std::shared_ptr<NetworkThread> Thread;
};

// A client connection to a hub over the JSON hub protocol (protocols/hub.md): one WebSocket per
// connection, the handshake, invocations with their completions, server-to-client handlers,
// client-to-server streams, keep-alive, the server time-out and automatic reconnection.
//
// Threads. Main-thread only. The socket's I/O runs on the network thread; every message reaches
// the main thread through its queue, in arrival order, and is handled there: a completion
// resumes its caller and a server call runs its handlers inside that drain. Keep-alive, the
// server time-out, the handshake time-out and the retry delays are real-time delays of the
// main thread's frame clock, so tests drive them by stepping frames.
//
// Order of events on a loss: the state changes first (Reconnecting, or Disconnected when no
// retry follows), then every waiting call fails with a connection error, then the reconnecting
// (or closed) handlers run. A server error or a cancelled call leaves the connection Connected;
// the Completion of a call cancelled here is ignored when it comes. A reconnected connection has
// run the handshake again and numbers its invocations from 0 again.
//
// Ownership. Destroying the connection stops it at once without waiting (waiting calls fail,
// no handler runs, every handler is dropped); `StopAsync` / `DisposeAsync` stop it gracefully.
// Its state lives in Detail/HubConnectionCore.h, shared by HubConnection.cpp, HubKeepAlive.cpp
// and HubReconnect.cpp.
class HubConnection
{
public:
    explicit HubConnection(HubConnectionOptions options);
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    HubConnectionState State() const;
    // The time settings apply at once, also to a running connection (the invocation time-out to
    // the calls made afterwards); each must be positive (ArgumentOutOfRangeException).
    TimeSpan ServerTimeout() const;
    void SetServerTimeout(TimeSpan timeout);
    TimeSpan KeepAliveInterval() const;
    void SetKeepAliveInterval(TimeSpan interval);
    TimeSpan HandshakeTimeout() const;
    void SetHandshakeTimeout(TimeSpan timeout);
    TimeSpan InvocationTimeout() const;
    void SetInvocationTimeout(TimeSpan timeout);

    // Opens the socket and runs the handshake. Only from Disconnected (InvalidOperationException
    // otherwise). Fails with the transport's exceptions, HubException when the server refuses
    // the handshake, TimeoutException when it does not answer in time, or a cancellation.
    Task<> StartAsync(CancellationToken cancellationToken = {});
    // Ends the connection and any reconnection: the state becomes Disconnected, waiting calls
    // fail, the socket closes with its handshake, then the closed handlers run (with null).
    Task<> StopAsync();
    // StopAsync, after which the connection cannot start again.
    Task<> DisposeAsync();

    // Calls `method` with no argument, or with one (one JSON value), and waits for its
    // Completion: its result as JSON text, or none for a method without a result. Fails with
    // HubException (the server's error text), NetworkException when the connection is lost
    // while the call waits, TimeoutException when no Completion came within the invocation
    // time-out (the connection stays as it is), InvalidOperationException when it is not
    // Connected, or a cancellation. A call that failed by its time-out or was cancelled is
    // forgotten here: its Completion is ignored when it comes.
    Task<std::optional<std::string>> InvokeAsync(std::string method, std::optional<std::string> argumentJson = std::nullopt,
                                                 CancellationToken cancellationToken = {});

    // As InvokeAsync, with a client-to-server stream beside the ordinary argument: the
    // invocation carries "arguments":[argument] and "streamIds":[id], then every value read from
    // `stream` goes out as a StreamItem (each one JSON value; bytes travel as a Base64 string)
    // and the stream's end as a Completion of the stream (with the error's message when the
    // channel was completed with one). The task is the invocation's outcome: it may end while the
    // stream is still open (its sender then stops without waiting for it), so the caller can
    // watch it while it feeds the stream. It has no invocation time-out: a stream lasts as long
    // as its feeder makes it, and its owner bounds it.
    Task<std::optional<std::string>> InvokeWithStreamAsync(std::string method, std::optional<std::string> argumentJson,
                                                           ChannelReader<std::string> stream,
                                                           CancellationToken cancellationToken = {});

    // Registers a handler of server calls to `target`; it gets the call's arguments as JSON
    // texts. Several handlers may share a target: each gets every call, in registration order.
    // Handlers run by the platform's one listener rule (Platform/Core/ListenerList.h): a handler
    // that throws is logged with its target and the others still run. Disposing the handle
    // removes that handler (also from inside a handler: it then does not run again, not even for
    // the call being handled); the handle has an owner like every handle
    // (Platform/Core/Disposable.h). Handlers persist across automatic reconnections.
    Disposable On(std::string target,
                  std::function<void(const std::vector<std::string>& argumentsJson)> handler);

    // After a loss, before the first retry (with the loss's reason).
    Disposable OnReconnecting(std::function<void(std::exception_ptr reason)> handler);
    // After a successful automatic reconnection.
    Disposable OnReconnected(std::function<void()> handler);
    // When the connection ends for good: null after a stop, the reason after a loss that is not
    // retried (no policy, the policy answered none, a Close without allowReconnect).
    Disposable OnClosed(std::function<void(std::exception_ptr reason)> handler);

    class Core;

private:
    std::shared_ptr<Core> _core;
};

} // namespace Platform::Net
