/*
 * Runs the client side of a hub over one WebSocket at a time, with its state kept on the main
 * thread. Each opening makes a new Generation that holds one socket with its unanswered calls,
 * stream senders and timers; `current` names the live one, and events of an ended or replaced
 * generation are ignored. Text from the socket is cut into records, which settle the handshake,
 * complete calls or raise handlers. Settling a task or raising a handler can run outside code at
 * once, so state is changed before it and checked again after it. Coroutines left running hold
 * weak references and look the objects up after each wait.
 */
#include "Platform/Net/HubConnection.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Net/Detail/HubConnectionCore.h"
#include "Platform/Net/HubException.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/Waits.h"

#include <cstdio>

namespace Platform::Net
{

namespace
{

using Arguments = HubConnection::Core::Arguments;
using Result = HubConnection::Core::Result;

// Zero is refused as well as negative spans. The setters call this, and Start calls it again
// because options given to the constructor have not passed through a setter.
void RequirePositive(TimeSpan value, const char* what)
{
    if (value <= TimeSpan::Zero())
        throw ArgumentOutOfRangeException(std::string("The ") + what +
                                          " of a hub connection must be positive.");
}

} // namespace

// With %g a whole number of seconds has no decimals: 30 seconds gives "30 s", one and a half gives
// "1.5 s".
std::string HubConnection::Core::Seconds(TimeSpan span)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g s", span.TotalSeconds());
    return text;
}

// Every time stamp and deadline here is on this clock, so they can be compared with each other but
// not with the time of day.
TimeSpan HubConnection::Core::Now()
{
    auto* driver = FrameDriver::Current();
    if (!driver)
        throw InvalidOperationException("A hub connection needs the main thread's frame driver.");
    return driver->RealtimeSinceStartup();
}

// The connection's lines carry the server's texts (method names, close reasons, errors): escaped,
// so that none can start a line of its own.
void HubConnection::Core::Log(const std::string& message)
{
    logger->Log(LogTag, EscapeControlCharacters(message));
}

void HubConnection::Core::LogWarning(const std::string& message)
{
    logger->LogWarning(LogTag, EscapeControlCharacters(message));
}

// The result of SendText is dropped: a message for an ended generation, or for a socket that is
// not open, is silently not sent.
void HubConnection::Core::Send(Generation& generation, const HubMessage& message)
{
    SendText(generation, HubProtocol::Format(message));
}

// Returns whether the socket was given the text. Only then does lastSent move, which is why Invoke
// may take lastSent as the current time after a successful send.
bool HubConnection::Core::SendText(Generation& generation, std::string_view text)
{
    if (generation.ended || generation.socket->State() != WebSocketState::Open)
        return false;
    generation.socket->Send(text);
    generation.lastSent = Now();
    return true;
}

// A message may hold several records, or only a piece of one. If the reader is empty and "A",
// separator, "B", separator, "C" arrives, A and B are read in place and C waits in the reader. If
// "D", separator follows, the reader is no longer empty, so the message is appended to it and the
// record "CD" comes out.
void HubConnection::Core::OnMessage(const std::shared_ptr<Generation>& generation, std::string_view text)
{
    if (generation->ended || generation != current)
        return;
    // NOTE: handlers and resumed callers may stop or drop the connection while this runs: the
    // socket's message handler, the one caller, holds the core and the generation for it.
    generation->lastReceived = Now();
    // The handshake flag is tested for each record, not once per message, because the answer and
    // the first hub records can arrive together.
    auto handle = [&](std::string_view record)
    {
        if (!generation->handshakeDone)
            OnHandshakeAnswer(generation, record);
        else
            OnRecord(generation, record);
    };
    // With nothing held from earlier messages, the records this message ends are read where they
    // are; only the bytes after its last separator wait in the reader.
    std::string_view whole;
    // When the reader already holds bytes, this message begins in the middle of a record and has
    // to go through the reader as a whole.
    if (generation->reader.Pending() == 0)
    {
        const size_t last = text.rfind(HubProtocol::RecordSeparator);
        if (last != std::string_view::npos)
        {
            whole = text.substr(0, last + 1);
            text.remove_prefix(last + 1);
        }
    }
    // The tail is stored before the complete records are handled, so text that the reader refuses
    // ends the connection before any record of this message has an effect.
    if (!text.empty())
    {
        try
        {
            generation->reader.Append(text);
        }
        catch (const FormatException& e)
        {
            return Lost(generation,
                        std::make_exception_ptr(NetworkException(NetworkError::ProtocolError, e.Message())),
                        true);
        }
    }
    // `whole` ends with a separator, so the search below finds one on every pass. A record that
    // ends the generation leaves the rest of the message unread.
    while (!whole.empty() && !generation->ended)
    {
        const size_t separator = whole.find(HubProtocol::RecordSeparator);
        const std::string_view record = whole.substr(0, separator);
        whole.remove_prefix(separator + 1);
        handle(record);
    }
    while (!generation->ended && generation->reader.Pending() != 0)
    {
        // NOTE: a record is handled before the next is read: the view points into the reader.
        auto record = generation->reader.NextView();
        // Bytes can be pending without forming a complete record; they stay in the reader until a
        // later message ends them.
        if (!record)
            break;
        handle(*record);
    }
}

// Settles the handshake that Open waits for: with a protocol error when the answer cannot be read,
// with a HubException when the server refuses, otherwise with success. A failure ends the
// generation here and again in Open, which does no harm because EndGeneration acts only once.
void HubConnection::Core::OnHandshakeAnswer(const std::shared_ptr<Generation>& generation,
                                            std::string_view record)
{
    std::optional<std::string> refusal;
    try
    {
        refusal = HubProtocol::ParseHandshakeResponse(record);
    }
    catch (const FormatException& e)
    {
        generation->handshake.TrySetException(std::make_exception_ptr(NetworkException(
            NetworkError::ProtocolError, "The hub handshake answer cannot be read: " + e.Message())));
        return EndGeneration(*generation);
    }
    if (refusal)
    {
        generation->handshake.TrySetException(std::make_exception_ptr(HubException(*refusal)));
        return EndGeneration(*generation);
    }
    // Set before the waiting start is resumed: from here on records go to OnRecord, the handshake
    // timer does nothing, and Lost treats a failure as the loss of a working connection.
    generation->handshakeDone = true;
    generation->handshakeTimer.Cancel();
    // NOTE: this resumes the start (or the reconnection) inline: the state is Connected
    // before the records after the answer are handled.
    generation->handshake.TrySetResult();
}

// A record that cannot be parsed costs the connection, though a reconnection is allowed. A record
// that parses but has a type not handled here is only logged.
void HubConnection::Core::OnRecord(const std::shared_ptr<Generation>& generation, std::string_view record)
{
    // The usual answer to a call is read in place; every other record through the full parse.
    if (auto completion = HubProtocol::ParseUsualCompletion(record))
        return OnCompletion(*generation, completion->InvocationId, completion->Result);
    HubMessage message;
    try
    {
        message = HubProtocol::Parse(record);
    }
    catch (const FormatException& e)
    {
        // The parser's detail goes to the log only; the waiting calls and the handlers get the
        // shorter text below.
        LogWarning("The server sent a hub message that cannot be read: " + e.Message());
        return Lost(generation,
                    std::make_exception_ptr(NetworkException(
                        NetworkError::ProtocolError, "The server sent a hub message that cannot be read.")),
                    true);
    }
    switch (message.KnownType())
    {
    case HubMessageType::Invocation:
        return OnServerCall(generation, message);
    case HubMessageType::Completion:
        return OnCompletion(*generation, message);
    // Nothing is left to do: OnMessage has already moved lastReceived, which is what keeps the
    // server time-out from passing.
    case HubMessageType::Ping:
        return;
    case HubMessageType::Close:
    {
        // The server's own error text, if it gave one, becomes the reason seen by waiting calls
        // and handlers. Without AllowReconnect the connection ends as Disconnected even when there
        // is a retry policy.
        std::string text = message.Error ? *message.Error : std::string("The server closed the connection.");
        Log("The server closed the connection" +
            std::string(message.AllowReconnect ? " (reconnect allowed)" : ""));
        return Lost(generation,
                    std::make_exception_ptr(NetworkException(NetworkError::ConnectionClosed, text)),
                    message.AllowReconnect);
    }
    default:
        LogWarning("A hub message of type " + std::to_string(message.Type) + " is ignored.");
        return;
    }
}

void HubConnection::Core::OnServerCall(const std::shared_ptr<Generation>& generation,
                                       const HubMessage& message)
{
    auto it = handlers.find(message.Target);
    // A target can have an entry whose handler list is empty; that counts as having no handler.
    if (it == handlers.end() || it->second.Empty())
        LogWarning("No handler for the server call " + message.Target + "; it is ignored.");
    else
        RaiseHandlers(it->second, "handler of the server call ", message.Target, message.Arguments);
    // A server that asks for an answer gets one, so that it does not wait for ever.
    if (message.InvocationId && !generation->ended)
        Send(*generation,
             HubMessage::CompletionWithError(*message.InvocationId,
                                             "The client does not answer calls to " + message.Target + "."));
}

// Ends the call that the answer names. The call leaves the map and loses its cancellation hook
// before its source is settled, because settling can resume the caller, who may make or cancel
// other calls at once.
void HubConnection::Core::OnCompletion(Generation& generation, HubMessage& message)
{
    auto it = generation.pending.find(*message.InvocationId);
    // A call cancelled here (or an id this side never used): nothing waits for it.
    if (it == generation.pending.end())
        return;
    PendingCall call = TakeCall(generation, it);
    call.EndHooks();
    // The server may answer before the stream has run out. Nobody needs the remaining items then,
    // so the sender is stopped without a closing message.
    if (call.streamId)
        StopSender(generation, *call.streamId);
    if (message.Error)
        call.source->TrySetException(std::make_exception_ptr(HubException(*message.Error)));
    else
        call.source->TrySetResult(std::move(message.Result));
}

// The short form of the above for answers read in place. Such an answer carries no error, so the
// call always succeeds; an answer without a result gives an empty Result.
void HubConnection::Core::OnCompletion(Generation& generation, std::string_view invocationId,
                                        std::optional<std::string_view> result)
{
    auto it = generation.pending.find(invocationId);
    if (it == generation.pending.end())
        return;
    if (it->second.streamId)
    {
        PendingCall call = TakeCall(generation, it);
        call.EndHooks();
        StopSender(generation, *call.streamId);
        call.source->TrySetResult(result ? Result(std::in_place, *result) : Result());
        return;
    }
    // The usual call, without a stream: only its source is kept out of the map.
    it->second.EndHooks();
    // Copied first because DropCall clears the entry's source. The copy settles the same task that
    // Invoke returned.
    const TaskCompletionSource<Result> source = *it->second.source;
    DropCall(generation, it);
    source.TrySetResult(result ? Result(std::in_place, *result) : Result());
}

// A null failure means that the server closed the socket in the ordinary way, which still counts
// as a loss that may be followed by a reconnection. A close that follows our own EndGeneration is
// ignored, since `ended` is already set.
void HubConnection::Core::OnSocketClosed(const std::shared_ptr<Generation>& generation,
                                         std::exception_ptr failure)
{
    if (generation->ended || generation != current)
        return;
    auto reason = failure ? failure
                          : std::make_exception_ptr(NetworkException(NetworkError::ConnectionClosed,
                                                                     "The server closed the connection."));
    Lost(generation, reason, true);
}

// The stop source is copied and its entry erased before the cancel, so code run by the cancel no
// longer finds this sender. An id without an entry is normal: the stream has already finished.
void HubConnection::Core::StopSender(Generation& generation, const std::string& streamId)
{
    auto it = generation.senders.find(streamId);
    if (it == generation.senders.end())
        return;
    auto stop = it->second;
    generation.senders.erase(it);
    stop.Cancel();
}

// Acts once per generation; later calls return at once. It neither fails the waiting calls nor
// touches `current`: callers do that themselves, so that they can change the connection's state in
// between.
void HubConnection::Core::EndGeneration(Generation& generation)
{
    if (generation.ended)
        return;
    // Set before anything is cancelled, so that whatever the cancels and the abort set off sees
    // the generation as ended.
    generation.ended = true;
    generation.handshakeTimer.Cancel();
    generation.timers.Cancel();
    // The loop runs over a map of its own, since a cancel may run code that touches the
    // generation's senders. The clear gives the moved-from map a known, empty state.
    auto senders = std::move(generation.senders);
    generation.senders.clear();
    for (auto& [id, stop] : senders)
        stop.Cancel();
    // The socket can still be null: Open makes the generation current before it asks for the
    // access token, and creates the socket only after that.
    if (generation.socket)
        generation.socket->Abort();
}

// Takes all calls out of the generation before failing the first, so that a resumed caller cannot
// disturb the loop. All of them share the same exception.
void HubConnection::Core::FailPending(Generation& generation, const std::exception_ptr& reason)
{
    auto pending = std::move(generation.pending);
    generation.pending.clear();
    for (auto& [id, call] : pending)
    {
        call.EndHooks();
        call.source->TrySetException(reason);
    }
}

// The one way for a live generation to be lost. Before the handshake is done it only fails that
// handshake. After it, the connection goes to Reconnecting when the server and the retry policy
// allow it, otherwise to Disconnected. Further reports for the same generation return at the first
// check.
void HubConnection::Core::Lost(const std::shared_ptr<Generation>& generation, std::exception_ptr reason,
                               bool allowReconnect)
{
    if (generation->ended || generation != current)
        return;
    // Keeps the core alive to the end of the method, as a resumed caller or a handler may drop the
    // connection that owns it.
    auto self = shared_from_this();
    EndGeneration(*generation);
    if (!generation->handshakeDone)
    {
        // A start or a reconnection attempt in progress: it fails, and its owner decides.
        generation->handshake.TrySetException(reason);
        return;
    }

    // Stays empty when no reconnection is to follow: the server forbade it, there is no policy,
    // the state is not Connected, or the policy itself returns no delay. The policy is asked with
    // a count of 0 and no elapsed time, as nothing has been tried yet.
    std::optional<TimeSpan> firstDelay;
    if (allowReconnect && options.RetryPolicy && state == HubConnectionState::Connected)
        firstDelay = options.RetryPolicy->NextRetryDelay(RetryContext{0, TimeSpan::Zero(), reason});
    // NOTE: the state changes before any waiting call fails: a caller's failure handling must
    // already see the connection as no longer Connected.
    state = firstDelay ? HubConnectionState::Reconnecting : HubConnectionState::Disconnected;
    LogWarning("The hub connection to " + redactedUrl + " was lost: " + DescribeException(reason) +
               (firstDelay ? "; reconnecting" : ""));
    FailPending(*generation, reason);

    if (firstDelay)
    {
        // The callers failed above may have stopped or disposed the connection; then neither the
        // handlers nor the reconnection may run. The same holds after the handlers.
        if (state != HubConnectionState::Reconnecting)
            return;
        RaiseHandlers(reconnecting, "reconnecting handler", {}, reason);
        if (state != HubConnectionState::Reconnecting)
            return;
        // The loop gets a weak reference, so that it does not keep a dropped connection alive, and
        // the lifetime token, which Stop and Shutdown cancel.
        Reconnect(weak_from_this(), reason, *firstDelay, lifetime.Token()).Forget();
    }
    else
    {
        // A caller resumed by FailPending sees Disconnected and may already have started the
        // connection again. `current` then names the new generation and must not be cleared.
        if (current == generation)
            current = nullptr;
        RaiseHandlers(closed, "closed handler", {}, reason);
    }
}

// The end without a goodbye, used by the destructor: the socket is aborted, not closed by
// handshake. The handler lists are cleared before the waiting calls fail, so no closed handler
// runs.
void HubConnection::Core::Shutdown()
{
    auto self = shared_from_this();
    // Set first, so that a caller resumed by the steps below can neither start the connection
    // again nor invoke on it.
    disposed = true;
    lifetime.Cancel();
    reconnecting.Clear();
    reconnected.Clear();
    closed.Clear();
    handlers.clear();
    state = HubConnectionState::Disconnected;
    auto generation = std::exchange(current, nullptr);
    if (!generation)
        return;
    EndGeneration(*generation);
    // Releases a start that still waits for the server's answer; without effect once the handshake
    // is settled.
    generation->handshake.TrySetCanceled();
    FailPending(*generation, std::make_exception_ptr(NetworkException(NetworkError::ConnectionClosed,
                                                                      "The hub connection was disposed.")));
}

// Opens one socket and completes the hub handshake on it, or throws with nothing left open. The
// connection's state is left to the caller. The core is taken by value, so the coroutine keeps it
// alive across its waits.
Task<> HubConnection::Core::Open(std::shared_ptr<Core> core, CancellationToken cancellationToken)
{
    auto generation = std::make_shared<Generation>();
    core->current = generation;

    WebSocketClientOptions socketOptions;
    socketOptions.Headers = core->options.Headers;
    // The Authorization header comes from the token provider alone: one set among the options'
    // headers is dropped, even when there is no provider.
    socketOptions.Headers.Remove("Authorization");
    if (core->options.AccessTokenProvider)
    {
        // Asked on every opening, so a renewed token is picked up. A missing or empty token sends
        // no Authorization header.
        auto token = core->options.AccessTokenProvider();
        if (token && !token->empty())
            socketOptions.Headers.Set("Authorization", "Bearer " + *token);
    }
    socketOptions.Policy = core->options.Policy;
    socketOptions.Tls = core->options.Tls;
    socketOptions.Thread = core->options.Thread;

    // The generation owns the socket, and the socket holds the handlers below; strong references
    // in them would form a cycle that is never freed. Each handler locks both for the length of
    // its call.
    std::weak_ptr<Core> weakCore = core;
    std::weak_ptr<Generation> weakGeneration = generation;
    generation->socket = std::make_unique<WebSocketClient>();
    generation->socket->SetMessageViewHandler(
        [weakCore, weakGeneration](std::string_view text)
        {
            auto core = weakCore.lock();
            auto generation = weakGeneration.lock();
            if (core && generation)
                core->OnMessage(generation, text);
        });
    generation->socket->SetClosedHandler(
        [weakCore, weakGeneration](std::exception_ptr failure)
        {
            auto core = weakCore.lock();
            auto generation = weakGeneration.lock();
            if (core && generation)
                core->OnSocketClosed(generation, std::move(failure));
        });

    std::exception_ptr failure;
    try
    {
        co_await generation->socket->ConnectAsync(core->options.Url, std::move(socketOptions),
                                                  cancellationToken);
        // The server time-out counts from the moment of connecting until the first text arrives.
        generation->lastReceived = Now();
        core->SendText(*generation, HubProtocol::FormatHandshakeRequest());
        HandshakeTimer(weakCore, weakGeneration, core->options.HandshakeTimeout,
                       generation->handshakeTimer.Token())
            .Forget();
        // ConnectAsync had the token for the connecting; this covers the wait for the server's
        // answer.
        auto registration = cancellationToken.RegisterOnMainThread(
            [weakGeneration]
            {
                if (auto generation = weakGeneration.lock())
                    generation->handshake.TrySetCanceled();
            });
        // Ends with the server's answer, the handshake timer, the loss of the socket, a cancel or
        // Shutdown, whichever settles the source first.
        co_await generation->handshake.Task();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        core->EndGeneration(*generation);
        // Stop or Shutdown may have cleared `current` meanwhile, and a later start may have put
        // its own generation there; only this one is removed.
        if (core->current == generation)
            core->current = nullptr;
        std::rethrow_exception(failure);
    }
    // Started only after a successful handshake. EndGeneration and Stop end it through the
    // `timers` token.
    KeepAlive(weakCore, weakGeneration, generation->timers.Token()).Forget();
}

// Fails the handshake when the time passes without an answer. Both references are weak, so a
// pending timer does not keep a dropped connection alive.
Task<> HubConnection::Core::HandshakeTimer(std::weak_ptr<Core> weakCore,
                                           std::weak_ptr<Generation> weakGeneration, TimeSpan timeout,
                                           CancellationToken stop)
{
    bool stopped = false;
    try
    {
        co_await Delay(timeout, DelayType::Realtime, stop);
    }
    catch (...)
    {
        stopped = true;
    }
    auto core = weakCore.lock();
    auto generation = weakGeneration.lock();
    // Looked at again after the wait, because the answer or the end of the generation may have
    // come in the same frame as the timer.
    if (stopped || !core || !generation || generation->ended || generation->handshakeDone)
        co_return;
    generation->handshake.TrySetException(std::make_exception_ptr(
        TimeoutException("The server did not answer the hub handshake within " + Seconds(timeout) + ".")));
    core->EndGeneration(*generation);
}

// Feeds one client stream: items 1 and 2 followed by the channel's end are sent as two stream
// items and an empty completion. A read error, or an item that is not one JSON value, ends the
// stream with a completion that carries the error.
Task<> HubConnection::Core::SendStream(std::weak_ptr<Core> weakCore, std::weak_ptr<Generation> weakGeneration,
                                       std::string streamId, ChannelReader<std::string> reader,
                                       CancellationToken stop)
{
    while (true)
    {
        std::optional<std::string> item;
        std::exception_ptr error;
        try
        {
            item = co_await reader.ReadAsync(stop);
        }
        catch (...)
        {
            error = std::current_exception();
        }
        auto core = weakCore.lock();
        auto generation = weakGeneration.lock();
        // Once stopped, nothing more is sent, not even a completion: the server has answered
        // already, or CancelCall sends the completion itself.
        if (!core || !generation || generation->ended || stop.IsCancellationRequested())
            co_return;
        if (!error && item && !HubProtocol::IsJsonValue(*item))
            error = std::make_exception_ptr(ArgumentException("A stream item is not one JSON value."));
        if (error || !item)
        {
            // The entry goes before the last message, so that a later StopSender finds nothing to
            // cancel.
            generation->senders.erase(streamId);
            core->Send(*generation, error ? HubMessage::CompletionWithError(
                                                streamId, VisitException(error, [](const std::exception& e)
                                                                         { return ExceptionMessage(e); }))
                                          : HubMessage::CompletionEmpty(streamId));
            co_return;
        }
        core->Send(*generation, HubMessage::StreamItemOf(streamId, std::move(*item)));
    }
}

// Cancels on this side only: the server is told about the stream, if there is one, but not about
// the call. An answer that still arrives finds no entry and is ignored.
void HubConnection::Core::CancelCall(Generation& generation, const std::string& id)
{
    auto it = generation.pending.find(id);
    if (it == generation.pending.end())
        return;
    PendingCall call = TakeCall(generation, it);
    call.EndHooks();
    if (call.streamId)
    {
        StopSender(generation, *call.streamId);
        Send(generation,
             HubMessage::CompletionWithError(*call.streamId, "The stream was canceled by the client."));
    }
    call.source->TrySetCanceled();
}

// Reuses the map node kept by DropCall, so that calls made one after another need no new node
// each. Ids are not repeated within a generation, so the insertion succeeds and leaves spareCall
// empty. The reference stays valid until the call is removed.
HubConnection::Core::PendingCall& HubConnection::Core::AddCall(Generation& generation, std::string id)
{
    if (generation.spareCall.empty())
        return generation.pending.emplace(std::move(id), PendingCall()).first->second;
    generation.spareCall.key() = std::move(id);
    return generation.pending.insert(std::move(generation.spareCall)).position->second;
}

// Removes the call and keeps its emptied node for AddCall. Callers must have ended or moved out
// the registration, which is not cleared here; `timeout` may keep its old value, because it is
// read only while a deadline is set.
void HubConnection::Core::DropCall(Generation& generation,
                                   std::map<std::string, PendingCall, std::less<>>::iterator it)
{
    auto node = generation.pending.extract(it);
    PendingCall& kept = node.mapped();
    kept.source.reset();
    kept.streamId.reset();
    kept.deadline.reset();
    kept.method.clear();
    // One spare is kept at most; a further node is freed when the method returns.
    if (generation.spareCall.empty())
        generation.spareCall = std::move(node);
}

// Moves the call out of the map. Afterwards `it` is no longer usable, and the caller has to end
// the hooks and settle the source.
HubConnection::Core::PendingCall HubConnection::Core::TakeCall(
    Generation& generation, std::map<std::string, PendingCall, std::less<>>::iterator it)
{
    PendingCall call = std::move(it->second);
    // What the move leaves behind (a source is copied, not moved) is cleared with the node kept.
    DropCall(generation, it);
    return call;
}

// Run before the source is settled, so that a later cancel does not reach a call that is already
// over.
void HubConnection::Core::PendingCall::EndHooks()
{
    registration.Dispose();
}

// One loop per generation watches all deadlines, sleeping until the earliest. If it is to wake at
// 30 s, a call due at 40 s needs nothing, as the loop will look again at 30 s. A call due at 12 s
// replaces it with a loop that wakes in time.
void HubConnection::Core::WatchDeadline(const std::shared_ptr<Generation>& generation, TimeSpan deadline)
{
    if (generation->deadlineWake && *generation->deadlineWake <= deadline)
        return;
    generation->deadlineWait.Cancel();
    generation->deadlineWait = CancellationTokenSource::CreateLinkedTokenSource(generation->timers.Token(),
                                                                                lifetime.Token());
    // Set before the loop starts: the loop runs at once up to its first wait and then stores its
    // own wake time here.
    generation->deadlineWake = deadline;
    Deadlines(weak_from_this(), generation, generation->deadlineWait.Token()).Forget();
}

// Times out the calls that are due, then sleeps until the next deadline, until the generation ends
// or WatchDeadline replaces the loop.
Task<> HubConnection::Core::Deadlines(std::weak_ptr<Core> weakCore, std::weak_ptr<Generation> weakGeneration,
                                      CancellationToken stop)
{
    std::vector<std::string> due;
    while (true)
    {
        // The block below ends before the wait so that the strong references in it are released;
        // otherwise the sleeping loop would keep the core and the generation alive.
        TimeSpan wait;
        {
            auto core = weakCore.lock();
            auto generation = weakGeneration.lock();
            if (!core || !generation || generation->ended || stop.IsCancellationRequested())
                co_return;
            const TimeSpan now = Now();
            // The ids are collected first because each time-out changes the map, which would break
            // a loop running over it.
            due.clear();
            for (const auto& [id, call] : generation->pending)
                if (call.deadline && *call.deadline <= now)
                    due.push_back(id);
            // NOTE: each time-out may resume a caller that ends the connection or makes calls.
            for (const auto& id : due)
            {
                if (generation->ended || stop.IsCancellationRequested())
                    co_return;
                // Searched again for each id, since a caller resumed by an earlier time-out may
                // have ended this call.
                auto it = generation->pending.find(id);
                if (it == generation->pending.end())
                    continue;
                // Copies: the time-out removes the call.
                const std::string method = it->second.method;
                const TimeSpan timeout = it->second.timeout;
                core->TimeOutCall(generation, id, method, timeout);
            }
            if (generation->ended || stop.IsCancellationRequested())
                co_return;
            // With no call waiting the loop still wakes after one invocation time-out. At 100 s
            // with a time-out of 30 s that is 130 s, and a call made at 105 s is due at 135 s, so
            // no new loop is needed. With calls due at 112 s and 125 s it wakes at 112 s and waits
            // 12 s.
            TimeSpan wake = now + core->options.InvocationTimeout;
            for (const auto& [id, call] : generation->pending)
                if (call.deadline && *call.deadline < wake)
                    wake = *call.deadline;
            generation->deadlineWake = wake;
            wait = wake - now;
        }
        bool stopped = false;
        try
        {
            co_await Delay(wait, DelayType::Realtime, stop);
        }
        catch (...)
        {
            stopped = true;
        }
        if (stopped)
            co_return;
    }
}

// Fails one call, or the whole connection when the server has been silent too long. With a server
// time-out of 30 s and the last text at 70 s, a call due at 95 s fails alone with a
// TimeoutException; one due at 100 s makes the connection lost.
void HubConnection::Core::TimeOutCall(const std::shared_ptr<Generation>& generation, const std::string& id,
                                      const std::string& method, TimeSpan timeout)
{
    auto it = generation->pending.find(id);
    if (it == generation->pending.end() || generation->ended)
        return;
    // NOTE: a server silent for its whole time-out is lost, whichever timer of the frame runs
    // first: the call then fails with the loss (and may be retried on a new connection), not as
    // an unanswered call on a live one.
    if (Now() >= generation->lastReceived + options.ServerTimeout)
        return Lost(generation, ServerTimeoutReason(), true);
    PendingCall call = TakeCall(*generation, it);
    call.EndHooks();
    LogWarning("The server did not answer the hub method " + method + " within " + Seconds(timeout));
    call.source->TrySetException(std::make_exception_ptr(
        TimeoutException("The server did not answer the hub method " + method + " within " + Seconds(timeout) + ".")));
}

std::exception_ptr HubConnection::Core::ServerTimeoutReason() const
{
    return std::make_exception_ptr(NetworkException(NetworkError::ConnectionLost,
                                                    "The server sent nothing for " + Seconds(options.ServerTimeout) +
                                                        " (the server time-out): the connection is lost."));
}

// Not a coroutine: the call is checked, sent and recorded before the task is returned, so calls go
// out in the order they are made. Refusals come back as a failed task, not as an exception.
// `method` and `stream` are references that may be moved from.
Task<HubConnection::Core::Result> HubConnection::Core::Invoke(const std::shared_ptr<Core>& core, std::string& method,
                                                              const std::optional<std::string>& argument,
                                                              std::optional<ChannelReader<std::string>>& stream,
                                                              const CancellationToken& cancellationToken)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    try
    {
        if (method.empty())
            throw ArgumentException("A hub method needs a name.");
        if (argument && !HubProtocol::IsJsonValue(*argument))
            throw ArgumentException("The argument of the hub method " + method + " is not one JSON value.");
        cancellationToken.ThrowIfCancellationRequested();
        if (core->disposed)
            throw ObjectDisposedException("The hub connection is disposed.");
        if (core->state != HubConnectionState::Connected || !core->current)
            throw InvalidOperationException("The hub method " + method +
                                            " cannot be invoked while the connection is " +
                                            HubConnectionStateName(core->state) + ".");
    }
    catch (...)
    {
        return Task<Result>::FromException(std::current_exception());
    }

    Generation& sending = *core->current;
    // Calls and streams draw from the same counter: with nextId at 4, a call with a stream takes
    // "4" for itself and "5" for the stream, and the next call takes "6". Ids are unique within a
    // generation only.
    std::string id = std::to_string(sending.nextId++);
    std::optional<std::string> streamId;
    if (stream)
        streamId = std::to_string(sending.nextId++);
    // The invocation's text is written in place and copied once, into the socket's queue. It goes
    // out before anything else is done for the call, so that the network thread takes it up as
    // early as it can: its answer is handled on this thread, after the call is recorded.
    core->outgoing.clear();
    HubProtocol::AppendInvocation(core->outgoing, id, method,
                                  argument ? std::optional<std::string_view>(*argument) : std::nullopt,
                                  streamId ? std::optional<std::string_view>(*streamId) : std::nullopt);
    // The clock is read once, after the send.
    const TimeSpan now = core->SendText(sending, core->outgoing) ? sending.lastSent : Now();
    // Held from here on: the deadline loop started below may end the generation.
    std::shared_ptr<Generation> generation = core->current;
    auto& call = AddCall(*generation, id);
    call.source.emplace();
    call.streamId = streamId;
    // Taken now, because the steps below may already settle the call and remove its entry.
    auto task = call.source->Task();
    if (cancellationToken.CanBeCanceled())
    {
        std::weak_ptr<Core> weakCore = core;
        std::weak_ptr<Generation> weakGeneration = generation;
        // The token may outlive the connection, so the callback holds weak references and finds
        // the call by its id.
        call.registration = cancellationToken.RegisterOnMainThread(
            [weakCore, weakGeneration, id]
            {
                auto core = weakCore.lock();
                auto generation = weakGeneration.lock();
                if (core && generation)
                    core->CancelCall(*generation, id);
            });
    }
    // A stream's call lasts as long as its feeder makes it: only plain calls have a deadline.
    // NOTE: the frame clock times it, like the keep-alive: a server's pings do not move it.
    if (!stream)
    {
        // Kept with the call, so that a later change of the option alters neither its deadline nor
        // the text of its time-out. A call sent at 100 s with 30 s is due at 130 s.
        call.timeout = core->options.InvocationTimeout;
        call.deadline = now + call.timeout;
    }

    if (call.deadline)
    {
        // The name is moved only here, after its last use, and is kept for the time-out's message.
        // Nothing may use `call` after WatchDeadline, whose loop can remove it.
        call.method = std::move(method);
        core->WatchDeadline(generation, *call.deadline);
    }
    if (stream)
    {
        CancellationTokenSource stop;
        // Entered before the sender starts, which may run through items that are ready and erase
        // its own entry at once. The invocation went out earlier, so the server learns of the
        // stream before its first item.
        generation->senders.emplace(*streamId, stop);
        SendStream(core, generation, *streamId, std::move(*stream), stop.Token()).Forget();
    }
    return task;
}

// Every check comes before the first change of state, so a refused start leaves the connection as
// it was. The checks run inside the coroutine, so their exceptions arrive through the task.
Task<> HubConnection::Core::Start(std::shared_ptr<Core> core, CancellationToken cancellationToken)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (core->disposed)
        throw ObjectDisposedException("The hub connection is disposed.");
    if (core->state != HubConnectionState::Disconnected)
        throw InvalidOperationException("A hub connection starts only when it is Disconnected.");
    cancellationToken.ThrowIfCancellationRequested();
    RequirePositive(core->options.ServerTimeout, "server time-out");
    RequirePositive(core->options.KeepAliveInterval, "keep-alive interval");
    RequirePositive(core->options.HandshakeTimeout, "handshake time-out");
    RequirePositive(core->options.InvocationTimeout, "invocation time-out");
    Now(); // fails without a frame driver, before anything is opened
    core->redactedUrl = core->options.Policy.Check(core->options.Url).Redacted();
    // A stopped connection may start again, but its old source was cancelled by Stop and stays so;
    // each start needs a new one.
    core->lifetime = CancellationTokenSource();
    core->state = HubConnectionState::Connecting;
    core->Log("Starting the hub connection to " + core->redactedUrl);
    // The opening ends when either the caller cancels or the connection is stopped or disposed.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(cancellationToken, core->lifetime.Token());
    std::exception_ptr failure;
    try
    {
        co_await Open(core, linked.Token());
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // Changed only while this start still owns the state: Stop or Shutdown may have set it to
        // Disconnected during the wait.
        if (core->state == HubConnectionState::Connecting)
            core->state = HubConnectionState::Disconnected;
        if (!IsCancellation(failure))
            core->LogWarning("The hub connection to " + core->redactedUrl +
                             " did not start: " + DescribeException(failure));
        std::rethrow_exception(failure);
    }
    if (core->state == HubConnectionState::Connecting)
        core->state = HubConnectionState::Connected;
    core->Log("The hub connection to " + core->redactedUrl + " is connected");
}

// The orderly end: waiting calls fail first, then the socket runs its close, then the closed
// handlers are raised. On a connection already Disconnected it raises none.
Task<> HubConnection::Core::Stop(std::shared_ptr<Core> core)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    bool wasActive = core->state != HubConnectionState::Disconnected;
    core->lifetime.Cancel();
    auto generation = std::exchange(core->current, nullptr);
    core->state = HubConnectionState::Disconnected;
    if (generation && !generation->ended)
    {
        // The steps of EndGeneration without its abort, which would cut off the close awaited
        // below. With `ended` set, texts arriving during the close are ignored.
        generation->ended = true;
        generation->handshakeTimer.Cancel();
        generation->timers.Cancel();
        auto senders = std::move(generation->senders);
        generation->senders.clear();
        for (auto& [id, stop] : senders)
            stop.Cancel();
        core->FailPending(*generation,
                          std::make_exception_ptr(NetworkException(NetworkError::ConnectionClosed,
                                                                   "The hub connection was stopped.")));
        co_await generation->socket->CloseAsync();
    }
    if (wasActive)
    {
        core->Log("The hub connection to " + core->redactedUrl + " is stopped");
        // The null exception tells the handlers of a deliberate stop; after a loss, Lost passes
        // them the reason.
        core->RaiseHandlers(core->closed, "closed handler", {}, std::exception_ptr());
    }
}

HubConnection::HubConnection(HubConnectionOptions options) : _core(std::make_shared<Core>())
{
    // Read before the options are moved away in the next line.
    _core->logger = options.Logger ? options.Logger : DefaultLoggerShared();
    _core->options = std::move(options);
}

// Does not wait for a close handshake, and waiting calls fail with ConnectionClosed. For an
// orderly close, await StopAsync or DisposeAsync first.
HubConnection::~HubConnection()
{
    _core->Shutdown();
}

HubConnectionState HubConnection::State() const
{
    return _core->state;
}

TimeSpan HubConnection::ServerTimeout() const
{
    return _core->options.ServerTimeout;
}

// Works on a live connection too, since TimeOutCall reads the option at each check.
void HubConnection::SetServerTimeout(TimeSpan timeout)
{
    RequirePositive(timeout, "server time-out");
    _core->options.ServerTimeout = timeout;
}

TimeSpan HubConnection::KeepAliveInterval() const
{
    return _core->options.KeepAliveInterval;
}

void HubConnection::SetKeepAliveInterval(TimeSpan interval)
{
    RequirePositive(interval, "keep-alive interval");
    _core->options.KeepAliveInterval = interval;
}

TimeSpan HubConnection::HandshakeTimeout() const
{
    return _core->options.HandshakeTimeout;
}

// Counts from the next opening; a handshake timer already running keeps the span it was started
// with.
void HubConnection::SetHandshakeTimeout(TimeSpan timeout)
{
    RequirePositive(timeout, "handshake time-out");
    _core->options.HandshakeTimeout = timeout;
}

TimeSpan HubConnection::InvocationTimeout() const
{
    return _core->options.InvocationTimeout;
}

// Applies to calls made from now on; those already waiting keep their own deadlines.
void HubConnection::SetInvocationTimeout(TimeSpan timeout)
{
    RequirePositive(timeout, "invocation time-out");
    _core->options.InvocationTimeout = timeout;
}

Task<> HubConnection::StartAsync(CancellationToken cancellationToken)
{
    return Core::Start(_core, std::move(cancellationToken));
}

Task<> HubConnection::StopAsync()
{
    return Core::Stop(_core);
}

Task<> HubConnection::DisposeAsync()
{
    // Set before the stop, so that callers it resumes cannot start the connection again. Unlike
    // the destructor, this still raises the closed handlers.
    _core->disposed = true;
    return Core::Stop(_core);
}

Task<Result> HubConnection::InvokeAsync(std::string method, std::optional<std::string> argumentJson,
                                        CancellationToken cancellationToken)
{
    std::optional<ChannelReader<std::string>> noStream;
    return Core::Invoke(_core, method, argumentJson, noStream, cancellationToken);
}

// Such a call has no deadline: it ends by the server's answer, a cancel or the end of the
// connection.
Task<Result> HubConnection::InvokeWithStreamAsync(std::string method, std::optional<std::string> argumentJson,
                                                  ChannelReader<std::string> stream, CancellationToken cancellationToken)
{
    std::optional<ChannelReader<std::string>> withStream(std::move(stream));
    return Core::Invoke(_core, method, argumentJson, withStream, cancellationToken);
}

// Handlers belong to the core, not to a generation, so they can be added before the start and
// outlast a change of socket.
Disposable HubConnection::On(std::string target, std::function<void(const Arguments&)> handler)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return _core->handlers[std::move(target)].Add(std::move(handler));
}

// The handler gets the reason of the loss and runs before the reconnection begins; if it stops the
// connection, no reconnection follows.
Disposable HubConnection::OnReconnecting(std::function<void(std::exception_ptr)> handler)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return _core->reconnecting.Add(std::move(handler));
}

Disposable HubConnection::OnReconnected(std::function<void()> handler)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return _core->reconnected.Add(std::move(handler));
}

// The handler gets null after a stop and the reason after a loss that is not followed by a
// reconnection.
Disposable HubConnection::OnClosed(std::function<void(std::exception_ptr)> handler)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return _core->closed.Add(std::move(handler));
}

} // namespace Platform::Net
