/*
 * Turns the text that arrives on one socket into hub records and acts on them: the first must be a
 * handshake, and later ones start calls, feed their streams or close the connection. Calls answer
 * through Send, which also notes the time for the keep-alive. Two flags govern the session:
 * _silenced stops reading and sending while the socket stays open, and _closed also keeps timer
 * work from running. The session must be owned by a shared pointer before Start, since timers and
 * calls hold it weakly.
 */
#include "HubSession.h"

#include "HubCall.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/NetworkThread.h"
#include "ServerContext.h"

namespace DevServer
{

using Platform::Net::HubMessage;
using Platform::Net::HubMessageType;
using Platform::Net::HubProtocol;

HubSession::HubSession(std::shared_ptr<ServerContext> context,
                       std::shared_ptr<Platform::Net::IServerWebSocket> socket,
                       Platform::Net::HttpHeaders openingHeaders)
    : _context(std::move(context)), _socket(std::move(socket)), _openingHeaders(std::move(openingHeaders)),
      _pendingRecord(_context->unfinishedInput)
{
}

void HubSession::Start()
{
    ScheduleTimeout();
}

std::optional<std::string> HubSession::AccessToken() const
{
    auto header = _openingHeaders.Get("Authorization");
    // "Bearer " is 7 characters: "Bearer abc" gives "abc", while the bare prefix or another scheme
    // gives none.
    if (!header || header->size() <= 7 || header->compare(0, 7, "Bearer ") != 0)
        return std::nullopt;
    return header->substr(7);
}

void HubSession::OnMessage(std::string text)
{
    OnMessageView(text);
}

void HubSession::OnMessageView(std::string_view text)
{
    if (_closed || _silenced)
        return;
    _lastReceived = Clock::now();
    try
    {
        _reader.Append(text);
        while (auto record = _reader.NextView())
        {
            // Checked for each record, because the one before may have refused the handshake or
            // silenced the session while more records wait in the same text.
            if (_closed || _silenced)
                return;
            if (!_handshakeDone)
                OnHandshake(*record);
            else
                OnRecord(*record);
        }
        // What is left is a record without its end. The hold follows its length after each text,
        // so a completed record gives its share back.
        if (!_pendingRecord.Resize(_reader.Pending()))
        {
            _context->logger->LogWarning(LogTag,
                                         "Hub connection dropped: the server holds as much unfinished "
                                         "input as it takes from all connections together");
            Drop();
        }
    }
    catch (const Platform::FormatException& e)
    {
        _context->logger->LogWarning(LogTag, "Hub connection dropped: " +
                                                 Platform::EscapeControlCharacters(e.Message()));
        Drop();
    }
}

void HubSession::OnHandshake(std::string_view record)
{
    auto refuse = [&](const std::string& error)
    {
        // The error quotes the client's protocol name: escaped, it cannot start a line of its own.
        _context->logger->LogWarning(LogTag,
                                     "Hub handshake refused: " + Platform::EscapeControlCharacters(error));
        _socket->Send(HubProtocol::FormatHandshakeResponse(error));
        _socket->Close();
        _closed = true;
    };
    HubProtocol::HandshakeRequest request;
    try
    {
        request = HubProtocol::ParseHandshakeRequest(record);
    }
    catch (const Platform::FormatException& e)
    {
        return refuse(e.Message());
    }
    if (request.Protocol != HubProtocol::Name)
        return refuse("The protocol '" + request.Protocol + "' is not supported.");
    if (request.Version != HubProtocol::Version)
        return refuse("The protocol version " + std::to_string(request.Version) + " is not supported.");
    // The switches are reached only by a request that passed the checks above, so a malformed
    // handshake does not use one up.
    if (_context->faults.TakeIgnore())
    {
        _context->logger->Log(LogTag, "Hub handshake left unanswered by the fault switch");
        return Silence();
    }
    if (_context->faults.TakeRefusal())
        return refuse("The handshake was refused by the fault switch.");
    _handshakeDone = true;
    _socket->Send(HubProtocol::FormatHandshakeResponse(std::nullopt));
    _lastSent = Clock::now();
    if (_context->faults.TakeKill())
    {
        _context->logger->Log(LogTag, "Hub connection answered its handshake and is killed by the fault switch");
        // Stops the pings and the time-out, but not the timer below: After looks at _closed, not
        // at _silenced.
        Silence();
        auto action = _context->faults.KillAction();
        _killTimer = After(std::chrono::milliseconds(FaultSwitches::KillDelayMs),
                           [this, action]
                           {
                               // NOTE: `this` is safe: After runs the work only while the session lives.
                               if (action)
                                   action();
                               else
                                   Drop();
                           });
        return;
    }
    // Started only now, so that no ping can go out before the handshake's answer.
    ScheduleKeepAlive();
}

void HubSession::OnRecord(std::string_view record)
{
    HubProtocol::ParseInto(record, _message);
    HubMessage& message = _message;
    switch (message.KnownType())
    {
    case HubMessageType::Invocation:
        return OnInvocation(message);
    case HubMessageType::StreamItem:
    {
        auto it = _streams.find(*message.InvocationId);
        if (it == _streams.end())
            return _context->logger->LogWarning(LogTag, "Stream item for an unknown stream ignored");
        // A handle of its own keeps the call alive should its handler lead to the stream's
        // removal.
        auto call = it->second;
        call->DeliverItem(*message.Item);
        return;
    }
    case HubMessageType::Completion:
    {
        auto it = _streams.find(*message.InvocationId);
        if (it == _streams.end())
            return _context->logger->LogWarning(LogTag, "Completion for an unknown stream ignored");
        // Copied before the erase, which ends the map's hold on the call; erased before delivery,
        // so that OnClosed does not deliver the end of this stream again.
        auto call = it->second;
        _streams.erase(it);
        call->DeliverEnd(message.Error);
        return;
    }
    case HubMessageType::Ping:
    case HubMessageType::CancelInvocation:
        return;
    case HubMessageType::Close:
        _socket->Close();
        return;
    default:
        _context->logger->LogWarning(LogTag, "Hub message of unknown type " + std::to_string(message.Type) + " ignored");
        return;
    }
}

void HubSession::OnInvocation(HubMessage& message)
{
    auto method = _context->hubMethods.Find(message.Target);
    if (_context->requestLog)
        _context->RecordRequest("hub " + message.Target);
    const bool streams = !message.StreamIds.empty();
    const bool plain = method && method->Plain && !streams;
    std::shared_ptr<HubCall> call;
    // A count of 1 means that only _plainCall holds the object. The first plain call creates it
    // and the next one renews it; a plain call arriving while another still runs sees a higher
    // count and gets an object of its own.
    if (plain && _plainCall && _plainCall.use_count() == 1)
    {
        call = _plainCall;
        call->Renew(message.InvocationId, message.Target, message.Arguments);
    }
    else
    {
        call = std::make_shared<HubCall>(weak_from_this(), message.InvocationId, message.Target,
                                         std::move(message.Arguments), streams);
        if (plain)
            _plainCall = call;
    }
    // Registered before the method runs, and even when there is none, so that items still arriving
    // find a call; without a handler it discards them.
    for (const auto& id : message.StreamIds)
        _streams[id] = call;
    if (!method)
        return call->Fail("Unknown hub method '" + message.Target + "'.");
    try
    {
        method->Run(call);
    }
    catch (const HubError& e)
    {
        call->Fail(e.what());
    }
    catch (...)
    {
        _context->logger->LogException(std::current_exception());
        call->Fail("An unexpected error occurred invoking '" + message.Target + "' on the server.");
    }
}

void HubSession::Send(const HubMessage& message)
{
    if (_closed || _silenced)
        return;
    _socket->Send(HubProtocol::Format(message));
    _lastSent = Clock::now();
}

std::shared_ptr<Platform::Net::NetworkTimer> HubSession::After(std::chrono::milliseconds delay, std::function<void()> work)
{
    // The weak handle lets the session end while the timer waits; the locked one keeps it alive
    // while the work runs.
    return _context->thread->StartTimer(delay, [weak = weak_from_this(), work = std::move(work)] {
        auto self = weak.lock();
        if (self && !self->_closed)
            work();
    });
}

void HubSession::ScheduleKeepAlive()
{
    auto interval = _context->options.KeepAliveInterval;
    // With an interval of 15 s and the last message sent 4 s ago, the timer runs in 11 s. If
    // something was sent meanwhile, no ping goes out and the remainder is scheduled. The cast
    // drops fractions of a millisecond, so a timer that comes slightly early just schedules again.
    auto due = std::chrono::duration_cast<std::chrono::milliseconds>(_lastSent + interval - Clock::now());
    _keepAliveTimer = After(std::max(due, std::chrono::milliseconds(0)), [this] {
        // NOTE: `this` is safe: After runs the work only while the session lives.
        if (_silenced)
            return;
        if (Clock::now() - _lastSent >= _context->options.KeepAliveInterval)
            Send(HubMessage::Ping());
        ScheduleKeepAlive();
    });
}

void HubSession::ScheduleTimeout()
{
    auto timeout = _context->options.ClientTimeout;
    // One timer serves without a restart at each message: with a time-out of 30 s and text
    // received at 20 s, it wakes at 30 s, finds 10 s of quiet and waits another 20 s.
    auto due = std::chrono::duration_cast<std::chrono::milliseconds>(_lastReceived + timeout - Clock::now());
    _timeoutTimer = After(std::max(due, std::chrono::milliseconds(0)), [this] {
        // NOTE: `this` is safe: After runs the work only while the session lives.
        if (_silenced)
            return;
        if (Clock::now() - _lastReceived >= _context->options.ClientTimeout)
        {
            _context->logger->LogWarning(LogTag, "Hub connection dropped: the client sent nothing within its time-out");
            return Drop();
        }
        ScheduleTimeout();
    });
}

void HubSession::Silence()
{
    _silenced = true;
    if (_keepAliveTimer)
        _keepAliveTimer->Cancel();
    if (_timeoutTimer)
        _timeoutTimer->Cancel();
}

void HubSession::CloseWith(std::optional<std::string> error, bool allowReconnect)
{
    if (_closed)
        return;
    Send(HubMessage::Close(std::move(error), allowReconnect));
    _socket->Close();
}

void HubSession::Drop()
{
    if (_socket)
        _socket->Abort();
}

void HubSession::OnClosed()
{
    // Set first, so that an answer given by a stream handler below is stopped in Send and does not
    // reach the socket.
    _closed = true;
    _reader.Clear();
    _pendingRecord.Resize(0);
    if (_keepAliveTimer)
        _keepAliveTimer->Cancel();
    if (_timeoutTimer)
        _timeoutTimer->Cancel();
    // Moved out, so that a handler cannot disturb the map being walked.
    auto streams = std::move(_streams);
    _streams.clear();
    for (auto& [id, call] : streams)
        call->DeliverEnd(std::string("The connection was closed."));
    // The socket holds this session as its handler, so letting go of it breaks the cycle between
    // them.
    _socket.reset();
}

} // namespace DevServer
