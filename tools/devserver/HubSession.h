#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/HttpServer.h"
#include "Platform/Net/HubMessage.h"
#include "Platform/Net/HubRecordReader.h"
#include "Platform/Net/InputBudget.h"

namespace Platform::Net
{
class NetworkTimer;
}

namespace DevServer
{

struct ServerContext;
class HubCall;

// The server side of one hub connection: handshake, dispatch of invocations to the method
// table, client-to-server streams, keep-alive pings when it has sent nothing for the interval,
// and the client time-out after which it drops a connection that sent nothing. Runs on the
// server's thread; the server holds it only through its socket, so it ends with the connection.
class HubSession final : public Platform::Net::IServerWebSocketHandler, public std::enable_shared_from_this<HubSession>
{
public:
    HubSession(std::shared_ptr<ServerContext> context, std::shared_ptr<Platform::Net::IServerWebSocket> socket,
               Platform::Net::HttpHeaders openingHeaders);

    // Starts the client time-out; called once the socket is accepted.
    void Start();

    void OnMessage(std::string text) override;
    void OnMessageView(std::string_view text) override;
    void OnClosed() override;

    void Send(const Platform::Net::HubMessage& message);
    const Platform::Net::HttpHeaders& OpeningHeaders() const { return _openingHeaders; }
    // What every connection of the server shares.
    ServerContext& Context() const { return *_context; }
    std::optional<std::string> AccessToken() const;
    bool IsOpen() const { return !_closed; }
    std::shared_ptr<Platform::Net::NetworkTimer> After(std::chrono::milliseconds delay, std::function<void()> work);

    // Fault switches of the test methods.
    // Sends nothing more (no answer, no ping) and reads nothing more, until the peer gives up.
    void Silence();
    // Sends a Close message, then closes the socket.
    void CloseWith(std::optional<std::string> error, bool allowReconnect);
    // Drops the connection at once, without a Close message or a close handshake.
    void Abort() { Drop(); }

private:
    using Clock = std::chrono::steady_clock;

    void OnHandshake(std::string_view record);
    void OnRecord(std::string_view record);
    void OnInvocation(Platform::Net::HubMessage& message);
    void ScheduleKeepAlive();
    void ScheduleTimeout();
    void Drop();

    std::shared_ptr<ServerContext> _context;
    std::shared_ptr<Platform::Net::IServerWebSocket> _socket;
    Platform::Net::HttpHeaders _openingHeaders;
    Platform::Net::HubRecordReader _reader;
    // The last record read, kept so that the next one is read into its storage.
    Platform::Net::HubMessage _message;
    // The last plain call, served again in the same object when no one else holds it.
    std::shared_ptr<HubCall> _plainCall;
    // The record still waiting for its separator, counted against the server's budget.
    Platform::Net::InputHold _pendingRecord;
    std::map<std::string, std::shared_ptr<HubCall>> _streams;
    std::shared_ptr<Platform::Net::NetworkTimer> _keepAliveTimer;
    std::shared_ptr<Platform::Net::NetworkTimer> _timeoutTimer;
    std::shared_ptr<Platform::Net::NetworkTimer> _killTimer;
    Clock::time_point _lastSent = Clock::now();
    Clock::time_point _lastReceived = Clock::now();
    bool _handshakeDone = false;
    bool _silenced = false;
    bool _closed = false;
};

} // namespace DevServer
