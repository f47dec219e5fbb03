#pragma once

// The state behind a HubConnection and the steps that act on it, shared by the connection's
// source files: HubConnection.cpp (the socket's messages, calls, start, stop and shutdown),
// HubKeepAlive.cpp (pings and the server time-out) and HubReconnect.cpp (automatic
// reconnection after a loss). Net room only.
//
// Ownership: the HubConnection object holds the one strong reference to its core. The socket's
// handlers, the timers and the loops hold the core and the current generation weakly and check
// both before every step, so nothing of a destroyed connection or a lost socket runs on. The
// handlers of server calls and of the connection's events are the platform's one listener list
// (Platform/Core/ListenerList.h): a handler that throws is logged with what it handles and the
// others still run.

#include "Platform/Core/ListenerList.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubMessage.h"
#include "Platform/Net/HubRecordReader.h"
#include "Platform/Net/WebSocketClient.h"
#include "Platform/Tasks/CancellationTokenRegistration.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Net
{

class HubConnection::Core : public std::enable_shared_from_this<HubConnection::Core>
{
public:
    using Arguments = std::vector<std::string>;
    using Result = std::optional<std::string>;

    static constexpr const char* LogTag = "HubConnection";

    // A call waiting for its Completion.
    struct PendingCall
    {
        // Set while the call waits; none in a node kept for the next call.
        std::optional<TaskCompletionSource<Result>> source;
        CancellationTokenRegistration registration;
        std::optional<std::string> streamId;
        // A plain call fails at its deadline (the generation's deadline loop watches it), with a
        // text that names the method and the time-out it was made with.
        std::optional<TimeSpan> deadline;
        TimeSpan timeout;
        std::string method;

        // Ends the call's cancellation hook, so that it does not run for it later.
        void EndHooks();
    };

    // One socket's life: from its opening to its end. A reconnection makes a new one, so nothing of
    // a lost socket (ids, waiting calls, stream senders, timers) reaches the next.
    struct Generation
    {
        std::unique_ptr<WebSocketClient> socket;
        HubRecordReader reader;
        bool handshakeDone = false;
        bool ended = false;
        TaskCompletionSource<> handshake;
        CancellationTokenSource handshakeTimer;
        // Stops the keep-alive loop when the generation ends.
        CancellationTokenSource timers;
        std::map<std::string, PendingCall, std::less<>> pending;
        // The node of the last call that ended, kept for the next one.
        std::map<std::string, PendingCall, std::less<>>::node_type spareCall;
        std::map<std::string, CancellationTokenSource> senders;
        uint64_t nextId = 0;
        TimeSpan lastSent;
        TimeSpan lastReceived;
        // The deadline loop: when it wakes next (none: not started), and what ends its wait early
        // (a call whose deadline comes sooner starts it anew).
        std::optional<TimeSpan> deadlineWake;
        CancellationTokenSource deadlineWait;
    };

    HubConnectionOptions options;
    std::shared_ptr<ILogger> logger;
    // The text of the invocation being sent, written in place (its room is kept).
    std::string outgoing;
    std::string redactedUrl;
    HubConnectionState state = HubConnectionState::Disconnected;
    std::shared_ptr<Generation> current;
    // Cancelled by a stop: ends a start or a reconnection in progress.
    CancellationTokenSource lifetime;
    bool disposed = false;
    std::map<std::string, ListenerList<std::function<void(const Arguments&)>>> handlers;
    ListenerList<std::function<void(std::exception_ptr)>> reconnecting;
    ListenerList<std::function<void()>> reconnected;
    ListenerList<std::function<void(std::exception_ptr)>> closed;

    void Log(const std::string& message);
    void LogWarning(const std::string& message);

    // Runs the handlers of `list` with `args`; one that throws is logged as "HubConnection
    // <what><target>" (the server's target escaped) and the others still run.
    template <typename List, typename... Args>
    void RaiseHandlers(const List& list, std::string_view what, std::string_view target, const Args&... args)
    {
        list.Raise([&](const auto& handler) { handler(args...); },
                   [&](const std::exception_ptr& failure)
                   {
                       NamedLogContext context("HubConnection " + std::string(what) +
                                               EscapeControlCharacters(target));
                       ReportListenerFailure(*logger, failure, &context);
                   });
    }

    void Send(Generation& generation, const HubMessage& message);
    // False, with nothing sent, when the generation has ended or its socket is not open.
    bool SendText(Generation& generation, std::string_view text);
    void OnMessage(const std::shared_ptr<Generation>& generation, std::string_view text);
    void OnHandshakeAnswer(const std::shared_ptr<Generation>& generation, std::string_view record);
    void OnRecord(const std::shared_ptr<Generation>& generation, std::string_view record);
    void OnServerCall(const std::shared_ptr<Generation>& generation, const HubMessage& message);
    void OnCompletion(Generation& generation, HubMessage& message);
    // A Completion without an error, read in place: its result becomes the call's one string.
    void OnCompletion(Generation& generation, std::string_view invocationId, std::optional<std::string_view> result);
    void OnSocketClosed(const std::shared_ptr<Generation>& generation, std::exception_ptr failure);
    void StopSender(Generation& generation, const std::string& streamId);
    // Ends the socket of a generation and everything that runs for it, without touching the
    // connection's state or its waiting calls.
    void EndGeneration(Generation& generation);
    void FailPending(Generation& generation, const std::exception_ptr& reason);
    void Lost(const std::shared_ptr<Generation>& generation, std::exception_ptr reason, bool allowReconnect);
    // Stops at once, for the destructor: no handler runs, waiting calls fail.
    void Shutdown();
    // Opens a new generation: socket, handshake, keep-alive. Fails (and leaves no generation)
    // when any step fails.
    static Task<> Open(std::shared_ptr<Core> core, CancellationToken cancellationToken);
    static Task<> HandshakeTimer(std::weak_ptr<Core> weakCore, std::weak_ptr<Generation> weakGeneration,
                                 TimeSpan timeout, CancellationToken stop);
    // Sends a ping when nothing went out for the keep-alive interval, and counts the connection
    // as lost when nothing came in for the server time-out. Both read the settings anew each
    // round, so a changed time-out applies at once.
    static Task<> KeepAlive(std::weak_ptr<Core> weakCore, std::weak_ptr<Generation> weakGeneration,
                            CancellationToken stop);
    // Automatic reconnection after a loss: attempts as the retry policy times them, counted from
    // 0 for this loss, until one connects or the policy answers none.
    static Task<> Reconnect(std::weak_ptr<Core> weakCore, std::exception_ptr reason, TimeSpan delay,
                            CancellationToken stop);
    static Task<> SendStream(std::weak_ptr<Core> weakCore, std::weak_ptr<Generation> weakGeneration,
                             std::string streamId, ChannelReader<std::string> reader, CancellationToken stop);
    // A new waiting call under `id`, in the kept node when there is one.
    static PendingCall& AddCall(Generation& generation, std::string id);
    // Removes a waiting call whose source the caller has taken and whose hooks it has ended,
    // keeping its node for the next one.
    static void DropCall(Generation& generation, std::map<std::string, PendingCall, std::less<>>::iterator call);
    // Removes a waiting call, keeping its node for the next one.
    static PendingCall TakeCall(Generation& generation,
                                std::map<std::string, PendingCall, std::less<>>::iterator call);
    void CancelCall(Generation& generation, const std::string& id);
    // Watches the deadlines of a generation's plain calls with one real-time wait: it sleeps until
    // the soonest deadline of a waiting call (or, with none waiting, for the invocation time-out:
    // a later call's deadline comes no sooner unless the time-out is shortened, and such a call
    // starts the loop anew), then fails every call whose deadline has come.
    static Task<> Deadlines(std::weak_ptr<Core> weakCore, std::weak_ptr<Generation> weakGeneration,
                            CancellationToken stop);
    // Starts the deadline loop anew when `deadline` comes before its next wake.
    void WatchDeadline(const std::shared_ptr<Generation>& generation, TimeSpan deadline);
    // Fails a call still waiting at its time-out; the Completion that may still come is ignored.
    void TimeOutCall(const std::shared_ptr<Generation>& generation, const std::string& id, const std::string& method,
                     TimeSpan timeout);
    // The loss of a connection whose server sent nothing for the server time-out.
    std::exception_ptr ServerTimeoutReason() const;
    // Not a coroutine: it ends before it returns, so the references stay valid while it runs.
    static Task<Result> Invoke(const std::shared_ptr<Core>& core, std::string& method,
                               const std::optional<std::string>& argument,
                               std::optional<ChannelReader<std::string>>& stream,
                               const CancellationToken& cancellationToken);
    static Task<> Start(std::shared_ptr<Core> core, CancellationToken cancellationToken);
    static Task<> Stop(std::shared_ptr<Core> core);

    // The main thread's real time since start-up; InvalidOperationException without a frame driver.
    static TimeSpan Now();
    // "2.5 s".
    static std::string Seconds(TimeSpan span);
};

} // namespace Platform::Net
