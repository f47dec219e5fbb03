#include "Platform/Net/WebSocketClient.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/MainThread.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Net/NetworkThread.h"
#include "Platform/Net/Transport/TlsContext.h"
#include "Platform/Net/Transport/WebSocketTransport.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform::Net
{

namespace
{
// The messages the network thread has read and the main thread has not yet taken: their bytes one
// after another and where each ends. Shared by the transport's callback and the client, so that it
// outlives whichever goes first; nothing in it needs the main thread to be destroyed.
struct Inbox
{
    std::mutex mutex;
    std::string bytes;
    std::vector<size_t> ends;
    // A turn of the main thread is queued to take them.
    bool posted = false;
};

// Rounds of taking the inbox in one turn, for what arrives while the turn handles what it took.
constexpr int InboxRounds = 4;
} // namespace

struct WebSocketClient::Core : std::enable_shared_from_this<WebSocketClient::Core>
{
    WebSocketState state = WebSocketState::None;
    std::function<void(std::string)> onMessage;
    std::function<void(std::string_view)> onMessageView;
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
    // What the main thread took from the inbox (swapped with it, so both keep their room).
    std::string taken;
    std::vector<size_t> takenEnds;
    std::function<void(std::exception_ptr)> onClosed;
    std::shared_ptr<WebSocketTransport> transport;
    std::optional<TaskCompletionSource<>> opening;
    std::optional<TaskCompletionSource<>> closing;

    void OnOpen()
    {
        if (state != WebSocketState::Connecting)
            return;
        state = WebSocketState::Open;
        opening->TrySetResult();
    }

    bool Receiving() const
    {
        return (state == WebSocketState::Open || state == WebSocketState::Closing) && (onMessageView || onMessage);
    }

    // Main thread: handles what the inbox holds, then what arrived meanwhile, a few rounds.
    void TakeInbox()
    {
        for (int round = 0; round < InboxRounds; ++round)
        {
            {
                std::lock_guard lock(inbox->mutex);
                inbox->posted = false;
                if (inbox->ends.empty())
                    return;
                taken.swap(inbox->bytes);
                takenEnds.swap(inbox->ends);
            }
            size_t start = 0;
            for (size_t end : takenEnds)
            {
                // A handler may abort the socket (or drop the client): what is left is dropped.
                if (!Receiving())
                    break;
                std::string_view text(taken.data() + start, end - start);
                start = end;
                if (onMessageView)
                    onMessageView(text);
                else
                    onMessage(std::string(text));
            }
            taken.clear();
            takenEnds.clear();
            if (!Receiving())
                return;
        }
    }

    void OnClosed(const TransportResult& result)
    {
        auto previous = state;
        if (previous == WebSocketState::Closed)
            return;
        state = WebSocketState::Closed;
        if (previous == WebSocketState::Connecting)
        {
            opening->TrySetException(result.Ok() ? std::make_exception_ptr(NetworkException(
                                                       NetworkError::ConnectionClosed, "The WebSocket closed while opening."))
                                                 : result.ToException());
            return;
        }
        // Keeps this alive and the handler whole while it runs: it may destroy the client.
        auto self = shared_from_this();
        auto handler = std::move(onClosed);
        onClosed = nullptr;
        if (closing)
            closing->TrySetResult();
        if (handler)
            handler(result.Ok() ? nullptr : result.ToException());
    }

    void Abort()
    {
        if (state == WebSocketState::Closed || state == WebSocketState::None)
        {
            state = WebSocketState::Closed;
            return;
        }
        // NOTE: the handlers stay in place (they may be running right now: the message handler
        // may abort its own socket); the state keeps them from being called again.
        state = WebSocketState::Closed;
        if (transport)
            transport->Abort();
        if (opening)
            opening->TrySetCanceled();
        if (closing)
            closing->TrySetResult();
    }
};

namespace
{

Task<> Connect(std::shared_ptr<WebSocketClient::Core> core, std::string urlText, WebSocketClientOptions options,
               CancellationToken cancellationToken)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (core->state != WebSocketState::None)
        throw InvalidOperationException("A WebSocket client connects once.");
    cancellationToken.ThrowIfCancellationRequested();
    Url url = options.Policy.Check(urlText);
    if (!url.IsWebSocket())
        throw NetworkException(NetworkError::InvalidAddress, url.Redacted() + " is not a ws or wss address.");
    for (const auto& [name, value] : options.Headers)
        if (!HttpHeaders::IsValidName(name) || !HttpHeaders::IsValidValue(value))
            throw ArgumentException("A header field of the opening request is not valid.");

    WebSocketTransport::Options transportOptions;
    transportOptions.Address = url;
    transportOptions.Headers = std::move(options.Headers);
    transportOptions.OpenTimeout = std::chrono::milliseconds(options.OpenTimeout.Ticks() / TimeSpan::TicksPerMillisecond);
    transportOptions.CloseTimeout = std::chrono::milliseconds(options.CloseTimeout.Ticks() / TimeSpan::TicksPerMillisecond);
    transportOptions.LoopbackEndpointsOnly = options.Policy.RequiresLoopbackEndpoints(url);
    transportOptions.MaxMessageSize = options.MaxMessageSize;
    if (url.IsSecure())
        transportOptions.Tls = TlsClientContext::ForSettings(options.Tls);

    // Everything the network thread reports goes through the main-thread queue, one post per
    // event, so the main thread sees the open, the messages and the end in the order they came.
    std::weak_ptr<WebSocketClient::Core> weak = core;
    WebSocketTransport::Callbacks callbacks;
    callbacks.OnOpen = [weak] {
        FrameDriver::Post([weak] {
            if (auto core = weak.lock())
                core->OnOpen();
        });
    };
    // Messages go through the inbox: one post wakes the main thread for all that arrive until it
    // takes them.
    callbacks.OnMessage = [weak, inbox = core->inbox](std::string_view text) {
        {
            std::lock_guard lock(inbox->mutex);
            inbox->bytes.append(text);
            inbox->ends.push_back(inbox->bytes.size());
            if (inbox->posted)
                return;
            inbox->posted = true;
        }
        FrameDriver::Post([weak] {
            if (auto core = weak.lock())
                core->TakeInbox();
        });
    };
    callbacks.OnClosed = [weak](TransportResult result) {
        FrameDriver::Post([weak, result = std::move(result)] {
            if (auto core = weak.lock())
                core->OnClosed(result);
        });
    };

    auto thread = options.Thread ? options.Thread : NetworkThread::Shared();
    TaskCompletionSource<> opened;
    core->opening = opened;
    core->state = WebSocketState::Connecting;
    core->transport = WebSocketTransport::Open(*thread, std::move(transportOptions), std::move(callbacks));
    auto registration = cancellationToken.RegisterOnMainThread([weak] {
        if (auto core = weak.lock(); core && core->state == WebSocketState::Connecting)
            core->Abort();
    });
    co_await opened.Task();
}

} // namespace

WebSocketClient::WebSocketClient() : _core(std::make_shared<Core>()) {}

WebSocketClient::~WebSocketClient()
{
    _core->Abort();
}

void WebSocketClient::SetMessageHandler(std::function<void(std::string)> handler)
{
    _core->onMessage = std::move(handler);
}

void WebSocketClient::SetMessageViewHandler(std::function<void(std::string_view)> handler)
{
    _core->onMessageView = std::move(handler);
}

void WebSocketClient::SetClosedHandler(std::function<void(std::exception_ptr)> handler)
{
    _core->onClosed = std::move(handler);
}

Task<> WebSocketClient::ConnectAsync(std::string url, WebSocketClientOptions options, CancellationToken cancellationToken)
{
    return Connect(_core, std::move(url), std::move(options), std::move(cancellationToken));
}

void WebSocketClient::Send(std::string_view text)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_core->state != WebSocketState::Open)
        throw InvalidOperationException("The WebSocket is not open.");
    _core->transport->Send(text);
}

Task<> WebSocketClient::CloseAsync()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& core = *_core;
    if (core.state == WebSocketState::Connecting || core.state == WebSocketState::None)
    {
        core.Abort();
        return Task<>::CompletedTask();
    }
    if (core.state == WebSocketState::Closed)
        return Task<>::CompletedTask();
    if (!core.closing)
        core.closing.emplace();
    if (core.state == WebSocketState::Open)
    {
        core.state = WebSocketState::Closing;
        core.transport->Close();
    }
    return core.closing->Task();
}

void WebSocketClient::Abort()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    _core->Abort();
}

WebSocketState WebSocketClient::State() const
{
    return _core->state;
}

} // namespace Platform::Net
