#include "Platform/Net/HttpServer.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cerrno>
#include <deque>
#include <future>
#include <limits>
#include <optional>
#include <vector>

#include "Platform/Core/Assert.h"
#include "Platform/Net/InputBudget.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Net/Transport/AsioAccess.h"
#include "Platform/Net/Transport/BeastSupport.h"

namespace Platform::Net
{

namespace
{

// The most a read of a WebSocket message takes at once (the budget is checked between pieces).
constexpr size_t ReadPiece = 64 * 1024;

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using ErrorCode = boost::system::error_code;

// The TCP stream of a connection: Beast's, without a limit on the rate. Its rate policy is a type
// of this file so that the TLS teardown below is found for the server's streams by argument-
// dependent lookup: Beast declares its own twice (a friend and a definition), and clang takes
// the two for different templates and calls them ambiguous.
class UnlimitedRate
{
private:
    friend class boost::beast::rate_policy_access;
    std::size_t available_read_bytes() const noexcept { return std::numeric_limits<std::size_t>::max(); }
    std::size_t available_write_bytes() const noexcept { return std::numeric_limits<std::size_t>::max(); }
    void transfer_read_bytes(std::size_t) const noexcept {}
    void transfer_write_bytes(std::size_t) const noexcept {}
    void on_timer() const noexcept {}
};

using ServerTcpStream = beast::basic_stream<Tcp, asio::any_io_executor, UnlimitedRate>;

template <bool Tls>
using ServerStream = std::conditional_t<Tls, beast::ssl_stream<ServerTcpStream>, ServerTcpStream>;

// The end of a WebSocket over TLS, as Beast's own: the TLS shutdown, then the TCP teardown; the
// shutdown's error, if any, is the outcome.
struct ServerTlsTeardown
{
    beast::ssl_stream<ServerTcpStream>& stream;
    beast::role_type role;
    int step = 0;
    ErrorCode shutdownError;

    template <class Self> void operator()(Self& self, ErrorCode ec = {})
    {
        switch (step++)
        {
        case 0:
            return stream.async_shutdown(std::move(self));
        case 1:
        {
            shutdownError = ec;
            using websocket::async_teardown;
            return async_teardown(role, beast::get_lowest_layer(stream), std::move(self));
        }
        default:
            self.complete(shutdownError ? shutdownError : ec);
        }
    }
};

template <class Handler>
auto async_teardown(beast::role_type role, beast::ssl_stream<ServerTcpStream>& stream, Handler&& handler)
{
    return asio::async_compose<Handler, void(ErrorCode)>(ServerTlsTeardown{stream, role}, handler, stream);
}

// What the server keeps of each connection: a way to end it when the server stops.
class ServerConnection
{
public:
    virtual ~ServerConnection() = default;
    virtual void Shutdown() = 0;
};

struct ServerShared
{
    HttpServer::Options options;
    std::shared_ptr<IHttpServerHandler> handler;
    std::vector<std::weak_ptr<ServerConnection>> connections; // server thread only
    bool stopping = false;

    void Track(const std::shared_ptr<ServerConnection>& connection)
    {
        std::erase_if(connections, [](const auto& weak) { return weak.expired(); });
        connections.push_back(connection);
    }
};

HttpServerRequest ToServerRequest(const http::request<http::string_body>& message)
{
    HttpServerRequest request;
    request.Method = std::string(message.method_string());
    request.Target = std::string(message.target());
    auto question = request.Target.find('?');
    request.Path = request.Target.substr(0, question);
    if (question != std::string::npos)
        request.Query = request.Target.substr(question + 1);
    for (const auto& field : message)
        request.Headers.Add(std::string(field.name_string()), std::string(field.value()));
    request.Body = message.body();
    return request;
}

template <bool Tls>
class ServerWebSocket final : public IServerWebSocket,
                              public ServerConnection,
                              public std::enable_shared_from_this<ServerWebSocket<Tls>>
{
public:
    ServerWebSocket(std::shared_ptr<ServerShared> shared, ServerStream<Tls>&& stream)
        : _shared(std::move(shared)), _ws(std::move(stream)), _hold(_shared->options.UnfinishedInput)
    {
    }

    void Accept(http::request<http::string_body> upgrade, std::shared_ptr<IServerWebSocketHandler> handler)
    {
        _handler = std::move(handler);
        beast::get_lowest_layer(_ws).expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = std::chrono::seconds(30);
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        _ws.set_option(timeouts);
        _ws.read_message_max(_shared->options.MaxMessageSize);
        // A message goes out as one frame up to this size, in one write: cut at the default 4 KiB,
        // a message just above it would reach the peer as two frames and two reads.
        _ws.write_buffer_bytes(64 * 1024);
        _ws.text(true);
        _ws.async_accept(upgrade, [self = this->shared_from_this()](const ErrorCode& ec) { self->OnAccepted(ec); });
    }

    // The handler refused the socket: a plain 404 on the connection, then the end.
    void Refuse(unsigned version)
    {
        auto response = std::make_shared<http::response<http::string_body>>(http::status::not_found, version);
        response->keep_alive(false);
        response->prepare_payload();
        http::async_write(_ws.next_layer(), *response, [self = this->shared_from_this(), response](const ErrorCode&, size_t) {
            self->Finish();
        });
    }

    void Send(std::string text) override
    {
        asio::post(_ws.get_executor(), [self = this->shared_from_this(), text = std::move(text)]() mutable {
            if (self->_finished || self->_closeRequested)
                return;
            self->_queue.push_back(std::move(text));
            if (self->_open && !self->_writing)
                self->WriteNext();
        });
    }

    void Close() override
    {
        asio::post(_ws.get_executor(), [self = this->shared_from_this()] {
            if (self->_finished || self->_closeRequested)
                return;
            self->_closeRequested = true;
            if (self->_open && !self->_writing)
                self->StartClose();
        });
    }

    void Abort() override
    {
        asio::post(_ws.get_executor(), [self = this->shared_from_this()] { self->Finish(); });
    }

    void Shutdown() override { Finish(); }

private:
    void OnAccepted(const ErrorCode& ec)
    {
        if (_finished)
            return;
        if (ec)
            return Finish();
        _open = true;
        Read();
        if (!_queue.empty())
            WriteNext();
        else if (_closeRequested)
            StartClose();
    }

    // A message is read in pieces, so that what it holds counts against the server's budget
    // for unfinished input while it arrives.
    void Read()
    {
        _ws.async_read_some(_buffer, ReadPiece,
                            [self = this->shared_from_this()](const ErrorCode& ec, size_t)
                            { self->OnRead(ec); });
    }

    void OnRead(const ErrorCode& ec)
    {
        if (_finished)
            return;
        if (ec)
            return Finish();
        if (!_hold.Resize(_buffer.size()))
            return Finish();
        if (!_ws.is_message_done())
            return Read();
        _hold.Resize(0);
        if (_handler)
        {
            // The handler reads the message in the buffer, which nothing else touches until it
            // returns (sending, closing and aborting all go through the loop).
            const auto data = _buffer.data();
            try
            {
                _handler->OnMessageView(std::string_view(static_cast<const char*>(data.data()), data.size()));
            }
            catch (...)
            {
                // The handler cannot be trusted with the socket's next message: the socket ends
                // with its closed event, and the failure goes on to the loop, which logs it.
                _buffer.consume(_buffer.size());
                Finish();
                throw;
            }
        }
        _buffer.consume(_buffer.size());
        if (!_finished)
            Read();
    }

    void WriteNext()
    {
        _writing = true;
        _ws.async_write(asio::buffer(_queue.front()),
                        [self = this->shared_from_this()](const ErrorCode& ec, size_t) { self->OnWritten(ec); });
    }

    void OnWritten(const ErrorCode& ec)
    {
        _writing = false;
        if (_finished)
            return;
        if (ec)
            return Finish();
        _queue.pop_front();
        if (!_queue.empty())
            WriteNext();
        else if (_closeRequested)
            StartClose();
    }

    void StartClose()
    {
        if (_closing)
            return;
        _closing = true;
        _ws.async_close(websocket::close_code::normal, [self = this->shared_from_this()](const ErrorCode&) { self->Finish(); });
    }

    void Finish()
    {
        if (_finished)
            return;
        _finished = true;
        ErrorCode ignored;
        beast::get_lowest_layer(_ws).socket().close(ignored);
        // The read buffer and the queued texts stay: a read or write under way still uses them
        // until its completion, which may already be queued. They go with the socket, when the
        // last handler lets go.
        _hold.Resize(0);
        auto handler = std::move(_handler);
        _handler = nullptr;
        if (handler)
            handler->OnClosed();
    }

    std::shared_ptr<ServerShared> _shared;
    websocket::stream<ServerStream<Tls>> _ws;
    std::shared_ptr<IServerWebSocketHandler> _handler;
    beast::flat_buffer _buffer;
    InputHold _hold;
    std::deque<std::string> _queue;
    bool _open = false;
    bool _writing = false;
    bool _closeRequested = false;
    bool _closing = false;
    bool _finished = false;
};

// What the application holds of a WebSocket: a weak handle, so that nothing it keeps can make
// a socket outlive the server's loop.
template <bool Tls> class ServerWebSocketHandle final : public IServerWebSocket
{
public:
    explicit ServerWebSocketHandle(std::weak_ptr<ServerWebSocket<Tls>> socket) : _socket(std::move(socket)) {}
    void Send(std::string text) override
    {
        if (auto socket = _socket.lock())
            socket->Send(std::move(text));
    }
    void Close() override
    {
        if (auto socket = _socket.lock())
            socket->Close();
    }
    void Abort() override
    {
        if (auto socket = _socket.lock())
            socket->Abort();
    }

private:
    std::weak_ptr<ServerWebSocket<Tls>> _socket;
};

template <bool Tls>
class ServerSession final : public ServerConnection, public std::enable_shared_from_this<ServerSession<Tls>>
{
public:
    ServerSession(std::shared_ptr<ServerShared> shared, Tcp::socket&& socket, TlsServerContext* tls)
        : _shared(std::move(shared)), _stream(MakeStream(std::move(socket), tls)),
          _hold(_shared->options.UnfinishedInput)
    {
    }

    void Run()
    {
        if constexpr (Tls)
        {
            beast::get_lowest_layer(_stream).expires_after(_shared->options.RequestTimeout);
            _stream.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](const ErrorCode& ec) {
                if (ec)
                    return self->Shutdown();
                self->ReadRequest();
            });
        }
        else
        {
            ReadRequest();
        }
    }

    void Shutdown() override
    {
        auto self = std::exchange(_awaitingAnswer, nullptr);
        if (_finished)
            return;
        _finished = true;
        ErrorCode ignored;
        beast::get_lowest_layer(_stream).socket().close(ignored);
        // The parser stays: a read may still be under way, and one whose completion was queued
        // before the close still parses into it before it reaches OnRequest. It goes with the
        // session, when the last handler lets go.
        _hold.Resize(0);
    }

private:
    static ServerStream<Tls> MakeStream(Tcp::socket&& socket, TlsServerContext* tls)
    {
        if constexpr (Tls)
            return ServerStream<Tls>(std::move(socket), tls->GetImpl().ssl);
        else
            return ServerStream<Tls>(std::move(socket));
    }

    void ReadRequest()
    {
        if (_finished)
            return;
        _parser.emplace();
        _parser->body_limit(_shared->options.MaxRequestBodySize);
        _received = 0;
        beast::get_lowest_layer(_stream).expires_after(_shared->options.RequestTimeout);
        ReadSome();
    }

    // A request is read in pieces, so that what it holds counts against the server's budget for
    // unfinished input while it arrives.
    void ReadSome()
    {
        http::async_read_some(_stream, _buffer, *_parser,
                              [self = this->shared_from_this()](const ErrorCode& ec, size_t n)
                              { self->OnRequest(ec, n); });
    }

    void OnRequest(const ErrorCode& ec, size_t bytes)
    {
        if (_finished)
            return;
        if (ec)
            return Shutdown();
        _received += bytes;
        if (!_hold.Resize(_received + _buffer.size()))
            return Shutdown();
        if (!_parser->is_done())
            return ReadSome();
        // Handed on whole: no longer unfinished.
        _hold.Resize(0);
        auto handler = _shared->handler;
        if (!handler)
            return Shutdown();
        auto message = _parser->release();
        HttpServerRequest request = ToServerRequest(message);
        if (websocket::is_upgrade(message))
        {
            _finished = true; // the stream moves to the WebSocket
            beast::get_lowest_layer(_stream).expires_never();
            auto socket = std::make_shared<ServerWebSocket<Tls>>(_shared, std::move(_stream));
            _shared->Track(socket);
            auto socketHandler =
                handler->AcceptWebSocket(request, std::make_shared<ServerWebSocketHandle<Tls>>(socket));
            if (socketHandler)
                socket->Accept(std::move(message), std::move(socketHandler));
            else
                socket->Refuse(message.version());
            return;
        }
        _keepAlive = message.keep_alive();
        _version = message.version();
        // While the application works on its answer nothing else holds this session: it holds
        // itself until the answer comes or the server shuts it down. The answer holds it only
        // weakly, so an application that keeps it cannot make the session outlive the loop.
        _awaitingAnswer = this->shared_from_this();
        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto executor = beast::get_lowest_layer(_stream).get_executor();
        auto respond = [weak = this->weak_from_this(), answered, executor](HttpServerResponse response) {
            if (answered->exchange(true))
                return;
            asio::post(executor, [weak, response = std::move(response)]() mutable {
                if (auto self = weak.lock())
                    self->Write(std::move(response));
            });
        };
        handler->HandleRequest(std::move(request), std::move(respond));
    }

    void Write(HttpServerResponse response)
    {
        auto self = std::exchange(_awaitingAnswer, nullptr);
        if (_finished)
            return;
        if (response.DropConnection)
            return Shutdown();
        _response.emplace(static_cast<http::status>(response.StatusCode), _version);
        for (const auto& [name, value] : response.Headers)
        {
            if (HttpHeaders::NameEquals(name, "Content-Length") || HttpHeaders::NameEquals(name, "Transfer-Encoding"))
                continue;
            _response->insert(name, value);
        }
        _response->keep_alive(_keepAlive);
        _response->body() = std::move(response.Body);
        _response->prepare_payload();
        beast::get_lowest_layer(_stream).expires_after(_shared->options.RequestTimeout);
        http::async_write(_stream, *_response, [self = this->shared_from_this()](const ErrorCode& ec, size_t) {
            if (ec || !self->_keepAlive)
                return self->Shutdown();
            self->ReadRequest();
        });
    }

    std::shared_ptr<ServerShared> _shared;
    ServerStream<Tls> _stream;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    size_t _received = 0;
    InputHold _hold;
    std::optional<http::response<http::string_body>> _response;
    bool _keepAlive = false;
    unsigned _version = 11;
    bool _finished = false;
    std::shared_ptr<ServerSession> _awaitingAnswer;
};

} // namespace

class HttpServer::Impl
{
public:
    std::shared_ptr<ServerShared> shared = std::make_shared<ServerShared>();
    std::unique_ptr<NetworkThread> thread;
    std::unique_ptr<Tcp::acceptor> acceptor;
    std::shared_ptr<TlsServerContext> tls;
    uint16_t port = 0;

    std::unique_ptr<asio::steady_timer> acceptPause;
    std::chrono::milliseconds pause{0};

    // An accept's errors are the system's numbers.
    static bool OutOfDescriptors(const ErrorCode& ec)
    {
        return ec && (ec.value() == EMFILE || ec.value() == ENFILE || ec.value() == ENOBUFS ||
                      ec.value() == ENOMEM);
    }

    void Accept()
    {
        acceptor->async_accept(
            [this](const ErrorCode& ec, Tcp::socket socket)
            {
                // NOTE: `this` is safe: Stop closes the acceptor and cancels the pause on this thread
                // and only then ends the thread, and the Impl outlives its thread.
                if (shared->stopping)
                    return;
                if (OutOfDescriptors(ec))
                {
                    // The connection stays queued; trying again at once would only spin.
                    pause = std::min(std::max(pause * 2, std::chrono::milliseconds(10)),
                                     std::chrono::milliseconds(1000));
                    acceptPause->expires_after(pause);
                    acceptPause->async_wait(
                        [this](const ErrorCode& waited)
                        {
                            if (!waited && !shared->stopping)
                                Accept();
                        });
                    return;
                }
                pause = std::chrono::milliseconds(0);
                if (!ec)
                {
                    Tcp::no_delay noDelay(true);
                    ErrorCode ignored;
                    socket.set_option(noDelay, ignored);
                    if (tls)
                    {
                        auto session =
                            std::make_shared<ServerSession<true>>(shared, std::move(socket), tls.get());
                        shared->Track(session);
                        session->Run();
                    }
                    else
                    {
                        auto session =
                            std::make_shared<ServerSession<false>>(shared, std::move(socket), nullptr);
                        shared->Track(session);
                        session->Run();
                    }
                }
                Accept();
            });
    }
};

HttpServer::HttpServer(Options options, std::shared_ptr<IHttpServerHandler> handler) : _impl(std::make_shared<Impl>())
{
    _impl->shared->options = std::move(options);
    _impl->shared->handler = std::move(handler);
    _impl->thread = std::make_unique<NetworkThread>("server");
}

HttpServer::~HttpServer()
{
    Stop();
}

void HttpServer::Start()
{
    PLATFORM_ASSERT(_impl->thread && !_impl->acceptor, "a server starts once");
    auto& options = _impl->shared->options;
    if (options.Tls)
        _impl->tls = TlsServerContext::Create(*options.Tls);
    auto& io = IoContextOf(*_impl->thread);
    ErrorCode ec;
    auto address = asio::ip::make_address(options.Address, ec);
    if (ec)
        throw NetworkException(NetworkError::InvalidAddress, "Cannot listen on " + options.Address + ": " + ec.message());
    Tcp::endpoint endpoint(address, options.Port);
    auto acceptor = std::make_unique<Tcp::acceptor>(io);
    acceptor->open(endpoint.protocol(), ec);
    if (!ec)
        acceptor->set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        acceptor->bind(endpoint, ec);
    if (!ec)
        acceptor->listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        throw NetworkException(NetworkError::ConnectFailed, "Cannot listen on " + options.Address + ":" +
                                                                std::to_string(options.Port) + ": " + ec.message());
    _impl->port = acceptor->local_endpoint().port();
    _impl->acceptor = std::move(acceptor);
    _impl->acceptPause = std::make_unique<asio::steady_timer>(io);
    asio::post(io, [impl = _impl] { impl->Accept(); });
}

void HttpServer::Stop()
{
    if (!_impl->thread)
        return;
    PLATFORM_ASSERT(!_impl->thread->IsCurrent(), "a server cannot stop itself from its own thread");
    std::promise<void> closed;
    asio::post(IoContextOf(*_impl->thread), [impl = _impl, &closed] {
        impl->shared->stopping = true;
        ErrorCode ignored;
        if (impl->acceptor)
            impl->acceptor->close(ignored);
        impl->acceptor.reset();
        impl->acceptPause.reset();
        auto connections = impl->shared->connections;
        for (const auto& weak : connections)
            if (auto connection = weak.lock())
                connection->Shutdown();
        // The application's handler may hold answers it never gave (and with them the
        // connections): a stopped server lets go of it.
        impl->shared->handler.reset();
        closed.set_value();
    });
    closed.get_future().wait();
    // Ending the thread drops what is still queued (the handlers of the connections just shut
    // down), which frees the connections here.
    _impl->thread.reset();
}

uint16_t HttpServer::Port() const
{
    return _impl->port;
}

NetworkThread& HttpServer::Thread()
{
    PLATFORM_ASSERT(_impl->thread != nullptr, "the server has stopped");
    return *_impl->thread;
}

} // namespace Platform::Net
