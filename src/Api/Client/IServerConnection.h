#pragma once

#include <optional>
#include <string>

#include "Api/Client/ServerConnectionEvent.h"
#include "Api/Client/ServerConnectionEvents.h"
#include "Drapo/Shared/Models/Common/Bidirectional/Language.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Client
{

// The connection side of a transport to the game server (the hub client, the REST client, and
// the proxy that forwards to the one in use): opening it at a base address, the access token and
// the language it carries, and its four events. Main thread only; the events are raised on the
// main thread, inside the operation they report.
class IServerConnection
{
public:
    virtual ~IServerConnection() = default;

    // Every failed operation, once, with the operation's name; a connection that could not be
    // opened, without one.
    virtual ServerConnectionEvent<ServerConnectionErrorEventArgs>& OnError() = 0;
    virtual ServerConnectionEvent<ServerConnectionMessageEventArgs>& OnInformation() = 0;
    virtual ServerConnectionEvent<ServerConnectionSuccessfulMessageEventArgs>& OnCompleted() = 0;
    // Request and response dumps; nothing in the application subscribes to them.
    virtual ServerConnectionEvent<ServerConnectionTraceEventArgs>& OnTrace() = 0;
    // Drops every handler of the four events.
    virtual void UnsubscribeEventHandlers() = 0;

    // True while the transport can serve calls.
    virtual bool Connected() const = 0;
    // The scheme, host and port of the address the transport was connected to, with the path "/"
    // ("https://game.example/"): the key under which the access token is stored. Throws
    // InvalidOperationException before the first Connect.
    virtual std::string BaseUrl() const = 0;
    // The access token in force, or none.
    virtual std::optional<std::string> AccessToken() const = 0;

    // Opens the connection at the server's base address (an absolute http or https address).
    virtual Platform::Task<> Connect(std::string baseUrl) = 0;
    // Opens the connection again at the same address; true when it is usable afterwards.
    virtual Platform::Task<bool> Reconnect() = 0;
    // The token travels with every later request (for the hub, from the next connection, which
    // this opens at once).
    virtual Platform::Task<> SetAccessToken(std::optional<std::string> accessToken) = 0;
    // The language announced in "Accept-Language" (for the hub, from the next connection, which
    // this opens at once).
    virtual Platform::Task<> SetLanguage(Shared::Models::Common::Bidirectional::Language language) = 0;
    // True when the server accepts the token in force, false when it rejects it; any other
    // failure fails the task.
    virtual Platform::Task<bool> VerifyAccessToken() = 0;
    // Cancels the calls running on the transport's own cancellation source and installs a fresh
    // one for later calls.
    virtual void CancelRunningTasks() = 0;
};

} // namespace Drapo::Client
