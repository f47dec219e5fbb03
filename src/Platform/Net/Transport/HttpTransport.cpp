/*
 * Runs one HTTP/1.1 exchange as a chain of asynchronous steps on a network thread's io_context.
 * Start picks a TLS or plain session and posts its first step; Resolve arms the deadline and looks
 * up the host, the ClientConnect base takes over with OnResolved, and OnSecured leads on through
 * Write, OnWritten and OnRead. Each pending handler holds a shared pointer to the session, so the
 * exchange lives on even if the caller drops its own. Success, error, timeout and cancel all end
 * in Finish, where the first to arrive wins.
 */
#include "Platform/Net/Transport/HttpTransport.h"

#include "Platform/Core/Assert.h"
#include "Platform/Net/Transport/AsioAccess.h"
#include "Platform/Net/Transport/BeastSupport.h"
#include "Platform/Net/Transport/ClientConnect.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <optional>

namespace Platform::Net
{

namespace
{

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using ErrorCode = boost::system::error_code;

template <bool Tls>
using HttpStream = std::conditional_t<Tls, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

template <bool Tls> HttpStream<Tls> MakeStream(asio::io_context& io, TlsClientContext* tls)
{
    if constexpr (Tls)
        return HttpStream<Tls>(io, tls->GetImpl().ssl);
    else
        return HttpStream<Tls>(io);
}

// One request on one connection. Every handler first checks whether the exchange already ended
// (by its deadline, a cancel or an earlier error) and only then looks at its error code.
template <bool Tls>
class HttpSession final : public HttpTransport,
                          public std::enable_shared_from_this<HttpSession<Tls>>,
                          ClientConnect<HttpSession<Tls>, Tls>
{
    friend ClientConnect<HttpSession<Tls>, Tls>;

public:
    // _stream is declared before _request and so is initialised first: request.Tls is read before
    // the request is moved away.
    HttpSession(asio::io_context& io, Request request, Completion completion)
        : _io(io), _resolver(io), _deadline(io), _stream(MakeStream<Tls>(io, request.Tls.get())),
          _request(std::move(request)), _completion(std::move(completion))
    {
        _prefix = "HTTP " + _request.Method + " " + _request.Address.Redacted() + ": ";
    }

    void Begin()
    {
        asio::post(_io, [self = this->shared_from_this()] { self->Resolve(); });
    }

    // Posted so that Finish runs on the loop, which is why _finished needs no lock. After the
    // exchange has ended it does nothing.
    void Cancel() override
    {
        asio::post(_io, [self = this->shared_from_this()] { self->Finish(TransportResult::Cancel(), {}); });
    }

private:
    void Resolve()
    {
        if (_finished)
            return;
        // Armed once and not extended by later steps, so slow progress does not buy a reply more
        // time.
        _deadline.expires_after(_request.Timeout);
        _deadline.async_wait(
            [self = this->shared_from_this()](const ErrorCode& ec)
            {
                // Finish cancels the timer, which brings the wait here with an error.
                if (ec)
                    return;
                // Fractions survive the conversion: 1500 ms becomes 1.5 and reads "1.5 s", 100000
                // ms reads "100 s".
                auto seconds = std::chrono::duration<double>(self->_request.Timeout).count();
                self->Finish(
                    TransportResult::Timeout(self->_prefix + "no reply within " + FormatSeconds(seconds)),
                    {});
            });
        // ResolveAs changes the lookup alone; the port and the Host header still come from
        // Address.
        const std::string& host = _request.ResolveAs.empty() ? _request.Address.Host() : _request.ResolveAs;
        _resolver.async_resolve(
            host, std::to_string(_request.Address.Port()),
            [self = this->shared_from_this()](const ErrorCode& ec, Tcp::resolver::results_type results)
            { self->OnResolved(ec, std::move(results)); });
    }

    bool Finished() const { return _finished; }
    auto& Lowest() { return beast::get_lowest_layer(_stream); }
    auto& Secure() { return _stream; }
    const Url& Target() const { return _request.Address; }
    bool LoopbackOnly() const { return _request.LoopbackEndpointsOnly; }
    bool RemoteOnly() const { return _request.RemoteEndpointsOnly; }
    void OnSecured() { Write(); }

    void Write()
    {
        http::verb verb = http::string_to_verb(_request.Method);
        // Beast's method() throws for verb::unknown, so a method it does not know is sent as the
        // caller spelled it.
        if (verb == http::verb::unknown)
            _message.method_string(_request.Method);
        else
            _message.method(verb);
        _message.target(_request.Address.Target());
        _message.version(11);
        _message.set(http::field::host, _request.Address.HostHeader());
        for (const auto& [name, value] : _request.Headers)
        {
            // The length and framing of the body are this layer's to write.
            if (HttpHeaders::NameEquals(name, "Host") || HttpHeaders::NameEquals(name, "Content-Length") ||
                HttpHeaders::NameEquals(name, "Transfer-Encoding"))
                continue;
            // insert keeps repeated names as separate fields, where set would leave only the last
            // one.
            _message.insert(name, value);
        }
        _message.body() = std::move(_request.Body);
        // Derives Content-Length from the method and the body, so both must be in place: a 5-byte
        // body gives 5, an empty POST gives 0, an empty GET gets no such field.
        _message.prepare_payload();
        http::async_write(_stream, _message,
                          [self = this->shared_from_this()](const ErrorCode& ec, size_t)
                          { self->OnWritten(ec); });
    }

    void OnWritten(const ErrorCode& ec)
    {
        if (_finished)
            return;
        if (ec)
            return Fail(IsConnectionEnd(ec) ? NetworkError::ConnectionLost : NetworkError::ProtocolError,
                        "sending the request failed: " + ec.message());
        _parser.emplace();
        _parser->body_limit(_request.MaxResponseBodySize);
        // A reply to HEAD may announce a Content-Length but carries no body; without the skip the
        // read would wait for bytes that do not come.
        if (_message.method() == http::verb::head)
            _parser->skip(true);
        http::async_read(_stream, _buffer, *_parser,
                         [self = this->shared_from_this()](const ErrorCode& ec, size_t)
                         { self->OnRead(ec); });
    }

    void OnRead(const ErrorCode& ec)
    {
        if (_finished)
            return;
        // Tested before the general error branch, which would report an oversized reply as an
        // unreadable one.
        if (ec == http::error::body_limit)
            return Fail(NetworkError::ProtocolError, "the reply is larger than " +
                                                         std::to_string(_request.MaxResponseBodySize) +
                                                         " bytes");
        if (ec)
            return Fail(IsConnectionEnd(ec) ? NetworkError::ConnectionLost : NetworkError::ProtocolError,
                        IsConnectionEnd(ec) ? "the connection ended before the reply was complete"
                                            : "the reply cannot be read: " + ec.message());
        // Any status counts as success at this level: a 404 or a 302 reaches the completion as a
        // normal response, and redirects are not followed here.
        auto& reply = _parser->get();
        HttpResponse response;
        response.StatusCode = static_cast<int>(reply.result_int());
        response.ReasonPhrase = std::string(reply.reason());
        for (const auto& field : reply)
            response.Headers.Add(std::string(field.name_string()), std::string(field.value()));
        response.Body = std::move(reply.body());
        response.Url = _request.Address.ToString();
        Finish(TransportResult::Success(), std::move(response));
    }

    void Fail(NetworkError error, const std::string& what)
    {
        Finish(TransportResult::Failure(error, _prefix + what), {});
    }

    void Finish(TransportResult result, HttpResponse response)
    {
        if (_finished)
            return;
        // Set before the cancels and the close, whose aborted handlers run later and must find the
        // exchange ended.
        _finished = true;
        _resolver.cancel();
        _deadline.cancel();
        ErrorCode ignored;
        beast::get_lowest_layer(_stream).socket().close(ignored);
        // Moved out and cleared so that whatever the completion captured is released after the
        // call, even while aborted handlers still hold the session.
        auto completion = std::move(_completion);
        _completion = nullptr;
        completion(std::move(result), std::move(response));
    }

    static std::string FormatSeconds(double seconds)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g s", seconds);
        return text;
    }

    asio::io_context& _io;
    Tcp::resolver _resolver;
    asio::steady_timer _deadline;
    HttpStream<Tls> _stream;
    Request _request;
    Completion _completion;
    std::string _prefix;
    http::request<http::string_body> _message;
    beast::flat_buffer _buffer;
    std::optional<http::response_parser<http::string_body>> _parser;
    bool _finished = false;
};

} // namespace

std::shared_ptr<HttpTransport> HttpTransport::Start(NetworkThread& thread, Request request,
                                                    Completion completion)
{
    auto& io = IoContextOf(thread);
    if (request.Address.IsSecure())
    {
        // MakeStream dereferences this pointer for a TLS stream; a plain session leaves it
        // untouched.
        PLATFORM_ASSERT(request.Tls != nullptr, "an https request needs a TLS context");
        auto session = std::make_shared<HttpSession<true>>(io, std::move(request), std::move(completion));
        session->Begin();
        return session;
    }
    auto session = std::make_shared<HttpSession<false>>(io, std::move(request), std::move(completion));
    // Begin calls shared_from_this, so it has to wait until the shared pointer owns the session;
    // the constructor could not do it.
    session->Begin();
    return session;
}

} // namespace Platform::Net
