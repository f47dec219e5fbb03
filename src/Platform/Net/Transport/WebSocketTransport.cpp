/*
 * Runs a client WebSocket on Boost.Beast as a session kept alive by the shared pointers its
 * pending handlers hold. Begin posts the first step, and control then passes from handler to
 * handler: Resolve, the connection steps of ClientConnect, Upgrade, OnUpgraded, then a read loop
 * beside a chain of writes. Send, Close and Abort may come from other threads, so they touch just
 * the outbox, under its mutex, and post the rest to the io_context. Frames move from the outbox
 * into a batch that the network thread writes one by one. Finish is where a session ends and
 * reports its result.
 */
#include "Platform/Net/Transport/WebSocketTransport.h"

#include "Platform/Core/Assert.h"
#include "Platform/Net/Transport/AsioAccess.h"
#include "Platform/Net/Transport/BeastSupport.h"
#include "Platform/Net/Transport/ClientConnect.h"

#include <array>
#include <atomic>
#include <boost/asio/bind_allocator.hpp>
#include <boost/asio/compose.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace Platform::Net
{

namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using ErrorCode = boost::system::error_code;

// The TCP stream of a client WebSocket: Beast's, without a limit on the rate, carrying the bound
// on the wait for the peer at the end of a close (see async_teardown below).
class BoundedClose
{
public:
    // Kept in the rate policy because a teardown is handed just the stream, and the policy can be
    // reached from there. The session's constructor overwrites it with Options::CloseTimeout.
    std::chrono::milliseconds closeTimeout{5'000};

private:
    friend class boost::beast::rate_policy_access;
    // Beast asks the policy how many bytes it may move next. The largest size_t holds no transfer
    // back, so the counters and the timer hook below have nothing to do.
    std::size_t available_read_bytes() const noexcept { return std::numeric_limits<std::size_t>::max(); }
    std::size_t available_write_bytes() const noexcept { return std::numeric_limits<std::size_t>::max(); }
    void transfer_read_bytes(std::size_t) const noexcept {}
    void transfer_write_bytes(std::size_t) const noexcept {}
    void on_timer() const noexcept {}
};

using ClientTcpStream = beast::basic_stream<Tcp, asio::any_io_executor, BoundedClose>;

template <bool Tls>
using LowerStream = std::conditional_t<Tls, beast::ssl_stream<ClientTcpStream>, ClientTcpStream>;

// The end of a close: once this side's close frame is out, it waits for the peer to end the
// connection. Beast waits without a time limit when it closes on its own (a frame it refuses, a
// message beyond the size limit) or when the peer closes; these overloads, found for the client's
// stream by argument-dependent lookup, bound that wait by the close time-out. The wait ends as
// done either way (this side is finished with the connection), so that the read that closed
// reports why it closed, not the time-out.
struct BoundedTeardown
{
    ClientTcpStream& stream;
    // On the heap because the composed operation is moved from step to step, while the pending
    // read needs its memory to stay at one address.
    std::unique_ptr<std::array<char, 2048>> buffer = std::make_unique<std::array<char, 2048>>();
    bool started = false;

    // Runs once to start, with the default arguments, and again as the completion of each read.
    template <class Self> void operator()(Self& self, ErrorCode ec = {}, std::size_t = 0)
    {
        if (!started)
        {
            started = true;
            ErrorCode ignored;
            // Ending the send side tells the peer that nothing more will come, while the reads
            // below can still drain what it sends. An error is ignored because the wait ends in
            // any case.
            stream.socket().shutdown(Tcp::socket::shutdown_send, ignored);
            // Set once and not renewed per read, so a peer that keeps sending cannot stretch the
            // wait: with 5000 ms the drain ends at most about 5 seconds from here.
            stream.expires_after(stream.rate_policy().closeTimeout);
            return stream.async_read_some(asio::buffer(*buffer), std::move(self));
        }
        // Whatever arrives is thrown away. The loop ends at the first error, be it the end of the
        // stream or the time-out.
        if (!ec)
            return stream.async_read_some(asio::buffer(*buffer), std::move(self));
        self.complete(ErrorCode{});
    }
};

// The same wait for TLS: async_shutdown sends this side's close_notify and waits for the peer's.
// The deadline is set on the TCP stream underneath, which is the layer that has the timer.
struct BoundedTlsTeardown
{
    beast::ssl_stream<ClientTcpStream>& stream;
    bool started = false;

    template <class Self> void operator()(Self& self, ErrorCode = {})
    {
        if (!started)
        {
            started = true;
            auto& lowest = beast::get_lowest_layer(stream);
            lowest.expires_after(lowest.rate_policy().closeTimeout);
            return stream.async_shutdown(std::move(self));
        }
        self.complete(ErrorCode{});
    }
};

// BoundedClose, a template argument of the stream's type, is what brings this namespace into the
// lookup, so both overloads must stay in the namespace that declares it. Passing the stream last
// makes the operation run on the stream's executor.
template <class Handler> auto async_teardown(beast::role_type, ClientTcpStream& stream, Handler&& handler)
{
    return asio::async_compose<Handler, void(ErrorCode)>(BoundedTeardown{stream}, handler, stream);
}

template <class Handler>
auto async_teardown(beast::role_type, beast::ssl_stream<ClientTcpStream>& stream, Handler&& handler)
{
    return asio::async_compose<Handler, void(ErrorCode)>(BoundedTlsTeardown{stream}, handler, stream);
}

// Header names the WebSocket opening handshake owns; a caller's field of that name is dropped.
bool IsHandshakeField(const std::string& name)
{
    // Names outside this list, such as Origin or Sec-WebSocket-Protocol, reach the request.
    for (const char* own : {"Host", "Upgrade", "Connection", "Sec-WebSocket-Key", "Sec-WebSocket-Version",
                            "Sec-WebSocket-Extensions", "Content-Length", "Transfer-Encoding"})
        if (HttpHeaders::NameEquals(name, own))
            return true;
    return false;
}

// The memory of the one wake a session has posted at a time (the post that sends what was
// queued), kept in the session so that queueing a frame allocates nothing. A request that finds
// it taken or too small goes to the heap.
struct WakeSlot
{
    // Aligned for any standard scalar type, since Asio builds its own operation object in these
    // bytes.
    alignas(std::max_align_t) unsigned char bytes[256];
    std::atomic<bool> taken{false};
};

// Asio rebinds this allocator to its own types; the copies share one slot through the pointer. The
// slot lives in the session, which the posted handler keeps alive.
template <typename T> struct WakeAllocator
{
    using value_type = T;

    explicit WakeAllocator(WakeSlot* slot) noexcept : slot(slot) {}
    template <typename U> WakeAllocator(const WakeAllocator<U>& other) noexcept : slot(other.slot) {}

    T* allocate(std::size_t count)
    {
        // The size is tested first so that an oversized request does not mark the slot as taken.
        // With the slot free, 200 bytes go into it and 300 go to the heap. The acquire pairs with
        // the release in deallocate, so the last user is done with the bytes before they are used
        // again.
        if (sizeof(T) * count <= sizeof(slot->bytes) && !slot->taken.exchange(true, std::memory_order_acquire))
            return reinterpret_cast<T*>(slot->bytes);
        return static_cast<T*>(::operator new(sizeof(T) * count));
    }
    void deallocate(T* pointer, std::size_t) noexcept
    {
        // The address alone tells slot memory from heap memory.
        if (reinterpret_cast<unsigned char*>(pointer) == slot->bytes)
            slot->taken.store(false, std::memory_order_release);
        else
            ::operator delete(pointer);
    }
    template <typename U> bool operator==(const WakeAllocator<U>& other) const noexcept { return slot == other.slot; }

    WakeSlot* slot;
};

// The ClientConnect base supplies OnResolved and, as a friend, can reach the private hooks here,
// such as Finished, Lowest and OnSecured.
template <bool Tls>
class WebSocketSession final : public WebSocketTransport,
                               public std::enable_shared_from_this<WebSocketSession<Tls>>,
                               ClientConnect<WebSocketSession<Tls>, Tls>
{
    friend ClientConnect<WebSocketSession<Tls>, Tls>;

public:
    // _ws needs options.Tls before options is moved into _options. Members are initialised in the
    // order of their declaration, so _ws must stay declared above _options.
    WebSocketSession(asio::io_context& io, Options options, Callbacks callbacks)
        : _io(io), _resolver(io), _openDeadline(io), _ws(MakeStream(io, options.Tls.get())),
          _options(std::move(options)), _callbacks(std::move(callbacks))
    {
        // Starts the failure texts; the redacted address keeps the query and the user information
        // out of them.
        _prefix = "WebSocket " + _options.Address.Redacted() + ": ";
        beast::get_lowest_layer(_ws).rate_policy().closeTimeout = _options.CloseTimeout;
    }

    // Separate from the constructor because shared_from_this needs an owning shared pointer to
    // exist first. Posting also means that no callback runs inside Open.
    void Begin()
    {
        asio::post(_io, [self = this->shared_from_this()] { self->Resolve(); });
    }

    void Send(std::string_view text) override
    {
        {
            std::lock_guard lock(_outboxMutex);
            if (_outboxClosed)
                return;
            // Sending "ab" and then "cde" gives the bytes "abcde" and the ends 2 and 5. An empty
            // text repeats the last end and so still counts as a frame.
            _outbox.append(text);
            _outboxEnds.push_back(_outbox.size());
            // One wake of the network thread takes every frame queued until it runs.
            if (_wakePosted)
                return;
            _wakePosted = true;
        }
        // Asio gives a handler's memory back before it runs the handler, so the slot is free again
        // by the time OnQueued lets another wake be posted.
        asio::post(_io, asio::bind_allocator(WakeAllocator<char>(&_wakeSlot),
                                             [self = this->shared_from_this()] { self->OnQueued(); }));
    }

    void Close() override
    {
        {
            // Set at once on the caller's thread, so a later Send is dropped even if the posted
            // part has not run yet.
            std::lock_guard lock(_outboxMutex);
            _outboxClosed = true;
        }
        asio::post(_io,
                   [self = this->shared_from_this()]
                   {
                       if (self->_finished || self->_closeRequested)
                           return;
                       self->_closeRequested = true;
                       // Without an open socket there is no close handshake to run: the attempt is
                       // given up, queued frames are dropped and OnClosed reports a cancellation.
                       if (!self->_open)
                           return self->Finish(TransportResult::Cancel());
                       // With a write under way the close waits; OnWritten starts it once the
                       // queue is empty.
                       if (!self->_writing)
                           self->StartClose();
                   });
    }

    void Abort() override
    {
        asio::post(_io, [self = this->shared_from_this()] { self->Finish(TransportResult::Cancel()); });
    }

private:
    void OnQueued()
    {
        {
            // Cleared before the queue is looked at, so a frame queued after this point posts its
            // own wake. At worst that wake finds nothing to do, whereas clearing it last could
            // leave a frame unsent.
            std::lock_guard lock(_outboxMutex);
            _wakePosted = false;
        }
        if (_finished || _closing)
            return;
        // Frames skipped here are not lost: OnUpgraded picks up those queued before the opening,
        // and OnWritten those queued during a write.
        if (_open && !_writing)
            WriteNext();
    }

    static websocket::stream<LowerStream<Tls>> MakeStream(asio::io_context& io, TlsClientContext* tls)
    {
        if constexpr (Tls)
            return websocket::stream<LowerStream<Tls>>(io, tls->GetImpl().ssl);
        else
            return websocket::stream<LowerStream<Tls>>(io);
    }

    void Resolve()
    {
        if (_finished)
            return;
        // One deadline runs from here until OnUpgraded cancels it, so all opening steps share
        // OpenTimeout instead of each getting it anew.
        _openDeadline.expires_after(_options.OpenTimeout);
        _openDeadline.async_wait(
            [self = this->shared_from_this()](const ErrorCode& ec)
            {
                // A cancelled wait arrives with an error. One that had already expired when it was
                // cancelled still arrives without an error, hence the look at _open.
                if (ec || self->_open)
                    return;
                self->Finish(TransportResult::Timeout(self->_prefix + "the connection did not open in time"));
            });
        _resolver.async_resolve(
            _options.Address.Host(), std::to_string(_options.Address.Port()),
            [self = this->shared_from_this()](const ErrorCode& ec, Tcp::resolver::results_type results)
            { self->OnResolved(ec, std::move(results)); });
    }

    bool Finished() const { return _finished; }
    auto& Lowest() { return beast::get_lowest_layer(_ws); }
    // With TLS this is the TLS stream; without it, the same TCP stream that Lowest() returns.
    auto& Secure() { return _ws.next_layer(); }
    const Url& Target() const { return _options.Address; }
    bool LoopbackOnly() const { return _options.LoopbackEndpointsOnly; }
    bool RemoteOnly() const { return false; }
    void OnSecured() { Upgrade(); }

    void Upgrade()
    {
        // With no idle time-out and no pings, a quiet peer does not end the connection.
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = _options.OpenTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        _ws.set_option(timeouts);
        _ws.set_option(websocket::stream_base::decorator(
            [headers = _options.Headers](websocket::request_type& request)
            {
                // insert adds a field beside an existing one instead of replacing it, so without
                // the filter a caller's Host would appear twice.
                for (const auto& [name, value] : headers)
                    if (!IsHandshakeField(name))
                        request.insert(name, value);
            }));
        // A larger message makes the read fail with message_too_big, which OnRead reports as a
        // ProtocolError naming this limit.
        _ws.read_message_max(_options.MaxMessageSize);
        // The client masks what it sends through this buffer: one large enough for a usual
        // message writes it in one piece instead of several.
        _ws.write_buffer_bytes(64 * 1024);
        _ws.text(true);
        _ws.async_handshake(_upgradeResponse, _options.Address.HostHeader(), _options.Address.Target(),
                            [self = this->shared_from_this()](const ErrorCode& ec) { self->OnUpgraded(ec); });
    }

    void OnUpgraded(const ErrorCode& ec)
    {
        if (_finished)
            return;
        // An ordinary HTTP answer, 403 for example, ends up here, and its status is read from the
        // response member the handshake filled.
        if (ec == websocket::error::upgrade_declined)
            return Fail(NetworkError::ProtocolError, "the server declined the WebSocket with status " +
                                                         std::to_string(_upgradeResponse.result_int()));
        if (ec)
            return Fail(IsConnectionEnd(ec) ? NetworkError::ConnectionLost : NetworkError::ProtocolError,
                        "the opening handshake failed: " + ec.message());
        // Set before the cancel, so that a deadline handler already on its way sees it and leaves
        // the session alone.
        _open = true;
        _openDeadline.cancel();
        websocket::stream_base::timeout timeouts{};
        // Beast applies handshake_timeout to the closing handshake too, so the open limit is
        // replaced by the close limit.
        timeouts.handshake_timeout = _options.CloseTimeout;
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        _ws.set_option(timeouts);
        if (_callbacks.OnOpen)
            _callbacks.OnOpen();
        if (_finished)
            return;
        // From here one read and one write may be pending side by side, which Beast allows.
        // WriteNext also sends what was queued before the socket opened.
        Read();
        if (!WriteNext() && _closeRequested)
            StartClose();
    }

    void Read()
    {
        // The pending read is also what lets Beast answer pings and notice the peer's close frame.
        _ws.async_read(_readBuffer,
                       [self = this->shared_from_this()](const ErrorCode& ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(const ErrorCode& ec)
    {
        if (_finished)
            return;
        if (ec == websocket::error::closed)
            return Finish(TransportResult::Success());
        if (ec == websocket::error::message_too_big)
            return Fail(NetworkError::ProtocolError,
                        "a message is larger than " + std::to_string(_options.MaxMessageSize) + " bytes");
        if (ec)
            return Fail(IsConnectionEnd(ec) ? NetworkError::ConnectionLost : NetworkError::ProtocolError,
                        IsConnectionEnd(ec) ? "the connection was lost" : "reading failed: " + ec.message());
        // A flat_buffer holds the message in one contiguous block, so one view covers it without a
        // copy.
        const auto bytes = _readBuffer.data();
        if (_callbacks.OnMessage)
            _callbacks.OnMessage(std::string_view(static_cast<const char*>(bytes.data()), bytes.size()));
        // Emptied after the callback, whose view points into this buffer; left in place, the bytes
        // would be joined by the next message.
        _readBuffer.consume(_readBuffer.size());
        if (!_finished)
            Read();
    }

    // Starts writing the next queued frame; false when none is queued.
    bool WriteNext()
    {
        // The outbox is taken over only when the batch is used up, because a pending write reads
        // from the batch's memory. The swap hands the emptied containers back, so the lock covers
        // two swaps and no copying.
        if (_batchNext == _batchEnds.size())
        {
            _batch.clear();
            _batchEnds.clear();
            _batchNext = 0;
            std::lock_guard lock(_outboxMutex);
            _batch.swap(_outbox);
            _batchEnds.swap(_outboxEnds);
            if (_batchEnds.empty())
                return false;
        }
        // With the ends 2 and 5 and _batchNext at 1, the frame runs from 2 to 5, three bytes.
        const size_t start = _batchNext == 0 ? 0 : _batchEnds[_batchNext - 1];
        const size_t end = _batchEnds[_batchNext];
        _writing = true;
        _ws.async_write(asio::buffer(_batch.data() + start, end - start),
                        [self = this->shared_from_this()](const ErrorCode& ec, size_t)
                        { self->OnWritten(ec); });
        return true;
    }

    void OnWritten(const ErrorCode& ec)
    {
        _writing = false;
        if (_finished)
            return;
        if (ec)
            return Fail(IsConnectionEnd(ec) ? NetworkError::ConnectionLost : NetworkError::ProtocolError,
                        IsConnectionEnd(ec) ? "the connection was lost" : "writing failed: " + ec.message());
        ++_batchNext;
        if (!WriteNext() && _closeRequested)
            StartClose();
    }

    // Called with no write pending, since nothing may be written after the close frame. _closing
    // keeps a second async_close from starting.
    void StartClose()
    {
        if (_closing)
            return;
        _closing = true;
        _ws.async_close(websocket::close_code::normal,
                        [self = this->shared_from_this()](const ErrorCode& ec)
                        {
                            // A peer that does not answer the close in time still ends the connection: this
                            // side is done with it either way.
                            self->Finish(TransportResult::Success());
                        });
    }

    void Fail(NetworkError error, const std::string& what)
    {
        Finish(TransportResult::Failure(error, _prefix + what));
    }

    // The first result wins and later calls return at once: the read that sees the close and the
    // async_close handler can both get here.
    void Finish(TransportResult result)
    {
        if (_finished)
            return;
        _finished = true;
        // The cancelled operations still deliver their handlers later; those find an error or
        // _finished set and stop.
        _resolver.cancel();
        _openDeadline.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
        {
            // A failure, an abort or the peer's close can come without Close, so the outbox is
            // shut here as well, against a Send on another thread.
            std::lock_guard lock(_outboxMutex);
            _outboxClosed = true;
            _outbox.clear();
            _outboxEnds.clear();
        }
        _batch.clear();
        _batchEnds.clear();
        _batchNext = 0;
        // Clearing the callbacks lets go of what they captured and leaves none to call later.
        // OnClosed runs from a local, as the last step.
        auto onClosed = std::move(_callbacks.OnClosed);
        _callbacks = {};
        if (onClosed)
            onClosed(std::move(result));
    }

    // Held by reference, so the io_context must outlive the session.
    asio::io_context& _io;
    Tcp::resolver _resolver;
    asio::steady_timer _openDeadline;
    websocket::stream<LowerStream<Tls>> _ws;
    Options _options;
    Callbacks _callbacks;
    std::string _prefix;
    websocket::response_type _upgradeResponse;
    beast::flat_buffer _readBuffer;
    // Frames queued by any thread: their bytes one after another and where each ends. The network
    // thread takes them in one piece into the batch it writes from; both keep their room.
    std::mutex _outboxMutex;
    std::string _outbox;
    std::vector<size_t> _outboxEnds;
    // Guarded by _outboxMutex, as is _wakePosted.
    bool _outboxClosed = false;
    bool _wakePosted = false;
    WakeSlot _wakeSlot;
    // Used on the network thread only and so without the lock, like the index and the flags below.
    std::string _batch;
    std::vector<size_t> _batchEnds;
    size_t _batchNext = 0;
    bool _open = false;
    bool _writing = false;
    bool _closeRequested = false;
    bool _closing = false;
    bool _finished = false;
};

} // namespace

// Pending handlers own the session too, so letting go of the returned pointer does not close the
// connection.
std::shared_ptr<WebSocketTransport> WebSocketTransport::Open(NetworkThread& thread, Options options,
                                                             Callbacks callbacks)
{
    auto& io = IoContextOf(thread);
    if (options.Address.IsSecure())
    {
        PLATFORM_ASSERT(options.Tls != nullptr, "a wss connection needs a TLS context");
        auto session = std::make_shared<WebSocketSession<true>>(io, std::move(options), std::move(callbacks));
        session->Begin();
        return session;
    }
    auto session = std::make_shared<WebSocketSession<false>>(io, std::move(options), std::move(callbacks));
    session->Begin();
    return session;
}

} // namespace Platform::Net
