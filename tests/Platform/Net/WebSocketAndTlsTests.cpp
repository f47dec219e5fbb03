/*
 * Drives WebSocket clients, the HTTP server and the hub connection against servers running in the
 * same process, first over plain loopback sockets and then over TLS. Tests wait by passing their
 * frame loop to Await or PumpUntil, and failures of asynchronous calls surface as exceptions at
 * Await. The two handler classes are owned by the tests and lent to the server through non-owning
 * pointers, so they must outlive it. One test speaks the protocol over a raw socket, because it
 * has to fix the moment at which each frame is sent relative to the server's handler.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>

#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HttpServer.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Net/WebSocketClient.h"
#include "Server.h"
#include "Support/Crypto/TestKeys.h"
#include "Support/Net/LogCapture.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

using namespace Platform;
using namespace Platform::Net;

namespace
{

TEST(WebSocketClientTest, EchoesTextFramesInOrderAndClosesWithItsHandshake)
{
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    // Both handlers are set before the connect, so no message or close event can come before there
    // is something to receive it.
    WebSocketClient socket;
    std::vector<std::string> received;
    int closed = 0;
    std::exception_ptr closedWith;
    socket.SetMessageHandler([&](std::string text) { received.push_back(std::move(text)); });
    socket.SetClosedHandler([&](std::exception_ptr failure) {
        ++closed;
        closedWith = failure;
    });
    Support::Await(loop, socket.ConnectAsync(server.Url("ws", "127.0.0.1", "/echo")));
    EXPECT_EQ(socket.State(), WebSocketState::Open);
    // The three sends do not wait for one another, so the comparison below checks the order as
    // well as the content. The third text has quotes and braces that must come back unaltered.
    for (const char* text : {"one", "two", "{\"three\":3}"})
        socket.Send(text);
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return received.size() == 3; }));
    EXPECT_EQ(received, (std::vector<std::string>{"one", "two", "{\"three\":3}"}));

    Support::Await(loop, socket.CloseAsync());
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
    // A close through the handshake raises the closed event once, with a null exception; a later
    // Send throws instead of dropping the text.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedWith, nullptr);
    EXPECT_THROW(socket.Send("after"), InvalidOperationException);
}

// A socket handler that echoes, and throws on "throw".
class ThrowingSocketHandler final : public IHttpServerHandler, public IServerWebSocketHandler
{
public:
    // Raised on the server's side while the test polls it from its own thread, hence atomic.
    std::atomic<int> closed{0};

    void HandleRequest(HttpServerRequest, std::function<void(HttpServerResponse)> respond) override
    {
        respond({404, {}, ""});
    }
    std::shared_ptr<IServerWebSocketHandler> AcceptWebSocket(const HttpServerRequest&,
                                                             std::shared_ptr<IServerWebSocket> socket) override
    {
        // Kept so that OnMessage can answer. Each accepted upgrade replaces it, so one handler
        // object serves one connection at a time; the test opens its second client only after the
        // first has ended.
        _socket = std::move(socket);
        // The aliasing constructor with an empty owner gives a pointer that counts no references
        // and deletes nothing. The object stays on the test's stack and must live for as long as
        // the server may call it.
        return std::shared_ptr<IServerWebSocketHandler>(std::shared_ptr<void>(), this);
    }
    void OnMessage(std::string text) override
    {
        // The exception leaves before Send, so the failing message gets no echo.
        if (text == "throw")
            throw std::runtime_error("the handler failed");
        _socket->Send(std::move(text));
    }
    void OnClosed() override { ++closed; }

private:
    std::shared_ptr<IServerWebSocket> _socket;
};

// A handler that throws on a message loses its socket: the socket ends with its closed event, the
// failure is logged, and the server goes on serving.
TEST(ServerWebSocketTest, AHandlerThatThrowsEndsItsSocketWithItsClosedEvent)
{
    Support::FrameLoop loop;
    Support::LogCapture log;
    // Declared before the server, so it is destroyed after it; the server's pointer to it does not
    // keep it alive.
    ThrowingSocketHandler handler;
    HttpServer server({}, std::shared_ptr<IHttpServerHandler>(std::shared_ptr<void>(), &handler));
    server.Start();
    const std::string url = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/socket";
    WebSocketClient failing;
    bool failingClosed = false;
    failing.SetClosedHandler([&](std::exception_ptr) { failingClosed = true; });
    Support::Await(loop, failing.ConnectAsync(url));
    failing.Send("throw");
    // The two ends learn of the close independently, so the wait covers both the client's event
    // and the handler's count.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return failingClosed && handler.closed == 1; }));
    // Logged by the server's loop once the socket has ended.
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return log.Text().find("the handler failed") != std::string::npos; }))
        << log.Text();

    WebSocketClient next;
    std::string echoed;
    next.SetMessageHandler([&](std::string text) { echoed = std::move(text); });
    Support::Await(loop, next.ConnectAsync(url));
    next.Send("still here");
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return echoed == "still here"; }));
    server.Stop();
}

TEST(WebSocketClientTest, ADeclinedUpgradeFailsTheConnect)
{
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    WebSocketClient socket;
    try
    {
        // Await rethrows the failure of the connect; FAIL is reached only if the upgrade went
        // through.
        Support::Await(loop, socket.ConnectAsync(server.Url("ws", "127.0.0.1", "/no-socket-here?key=x")));
        FAIL();
    }
    catch (const NetworkException& e)
    {
        EXPECT_EQ(e.Error(), NetworkError::ProtocolError);
        // The message has to name the HTTP status, but must leave out the URL's query string,
        // since a key can stand there and messages end up in logs.
        EXPECT_NE(std::string(e.what()).find("404"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("key=x"), std::string::npos) << e.what();
    }
}

// A server whose socket handler aborts the socket on its first message, holding the server's
// thread until the test has sent the next one, so that the read started after the handler takes
// that message from the connection at once and its completion waits behind the abort.
class AbortingServer final : public IHttpServerHandler, public IServerWebSocketHandler
{
public:
    // These promises order the two threads: `aborted` tells the test that Abort has returned,
    // `nextSent` lets the handler go on, and `closed` reports the end. Each can be set only once;
    // a second set_value would throw.
    std::promise<void> aborted;
    std::promise<void> nextSent;
    std::promise<void> closed;

    void HandleRequest(HttpServerRequest, std::function<void(HttpServerResponse)> respond) override
    {
        respond({404, {}, ""});
    }
    std::shared_ptr<IServerWebSocketHandler> AcceptWebSocket(const HttpServerRequest&,
                                                             std::shared_ptr<IServerWebSocket> socket) override
    {
        _socket = std::move(socket);
        return std::shared_ptr<IServerWebSocketHandler>(std::shared_ptr<void>(), this);
    }
    void OnMessage(std::string) override
    {
        // exchange returns the old flag and sets it, so the first message passes and later ones
        // return here, before they could set `aborted` again.
        if (std::exchange(_seen, true))
            return;
        _socket->Abort();
        aborted.set_value();
        // Blocks the server's thread inside the handler until the test has sent its second frame.
        nextSent.get_future().wait();
    }
    void OnClosed() override { closed.set_value(); }

private:
    std::shared_ptr<IServerWebSocket> _socket;
    bool _seen = false;
};

// A client text frame (masked with a zero key, so the payload goes as it is).
std::string ClientFrame(const std::string& text)
{
    // Byte 0x81 marks a final text frame. The second byte is the mask bit 0x80 combined with the
    // length: "first" gives 0x85, 100 characters give 0xE4. The text may have at most 125 bytes,
    // because 126 and 127 in this field announce an extended length.
    return std::string{'\x81', static_cast<char>(0x80 | text.size())} + std::string(4, '\0') + text;
}

TEST(ServerWebSocketTest, AnAbortLeavesTheReadUnderWayItsBuffer)
{
    AbortingServer handler;
    HttpServer server({}, std::shared_ptr<IHttpServerHandler>(std::shared_ptr<void>(), &handler));
    server.Start();
    const int client = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(server.Port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // True only if the whole string was taken by one call. MSG_NOSIGNAL makes a write to a closed
    // connection return an error instead of raising SIGPIPE, which would end the test process.
    auto send = [client](const std::string& bytes)
    { return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size()); };
    ASSERT_TRUE(send("GET /socket HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n"));
    std::string answer;
    // The answer may come in pieces, so reading goes on until the blank line that ends the header.
    // A closed connection or an error gives n <= 0 and fails the test instead of looping.
    while (answer.find("\r\n\r\n") == std::string::npos)
    {
        char bytes[256];
        const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
        ASSERT_GT(n, 0);
        answer.append(bytes, static_cast<size_t>(n));
    }
    ASSERT_EQ(answer.rfind("HTTP/1.1 101", 0), 0u) << answer;

    // The order is the point of the test. The first frame brings the handler into OnMessage;
    // `aborted` shows that the abort is done and the handler still holds the thread; the second
    // frame is sent; only then is the handler released. Releasing it earlier could start the next
    // read with no data waiting.
    ASSERT_TRUE(send(ClientFrame("first")));
    handler.aborted.get_future().wait();
    ASSERT_TRUE(send(ClientFrame(std::string(100, 'x'))));
    handler.nextSent.set_value();
    // The wait has a limit, so a lost closed event fails the test instead of hanging it.
    EXPECT_EQ(handler.closed.get_future().wait_for(std::chrono::seconds(20)), std::future_status::ready);
    server.Stop();
    ::close(client);
}

// https, wss and the hub over wss against a local TLS server whose certificate the test makes
// and trusts; refused when the name does not match or the certificate is not trusted.
class TlsTest : public testing::Test
{
protected:
    // Static and dependent on its argument alone, as it runs while the fixture's members are still
    // being initialised.
    static DevServer::ServerOptions TlsOptions(const Support::SelfSignedCertificate& certificate)
    {
        DevServer::ServerOptions options;
        options.Tls = TlsServerCredentials{certificate.CertificatePem, certificate.PrivateKeyPem};
        return options;
    }

    // Must stay above `server`: members are initialised in declaration order, and the server's
    // options are built from this certificate.
    Support::SelfSignedCertificate certificate = Support::MakeSelfSignedCertificate("localhost");
    Support::FrameLoop loop;
    Support::InProcessDevServer server{TlsOptions(certificate)};

    // The certificate is self-signed, so it serves as its own trust anchor.
    TlsSettings Trusted() const { return TlsSettings{{certificate.CertificatePem}}; }
};

TEST_F(TlsTest, VerifiesThePeerAndItsName)
{
    struct Case
    {
        const char* host;
        bool trusted;
        bool succeeds;
    };
    const Case cases[] = {
        {"localhost", true, true},
        {"127.0.0.1", true, false}, // the certificate names localhost only
        {"localhost", false, false}, // not in the trust store
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.host) + (c.trusted ? " trusted" : " untrusted"));
        HttpClientOptions httpOptions;
        if (c.trusted)
            httpOptions.Tls = Trusted();
        HttpClient client(httpOptions);
        HttpRequest request;
        request.Url = server.Url("https", c.host, "/remote-config");

        WebSocketClientOptions socketOptions;
        if (c.trusted)
            socketOptions.Tls = Trusted();
        WebSocketClient socket;
        std::vector<std::string> echoed;
        socket.SetMessageHandler([&](std::string text) { echoed.push_back(std::move(text)); });
        // Started before the https request and awaited in whichever branch applies, so both
        // connections can be under way together.
        auto connect = socket.ConnectAsync(server.Url("wss", c.host, "/echo"), socketOptions);

        if (c.succeeds)
        {
            EXPECT_EQ(Support::Await(loop, client.SendAsync(request)).StatusCode, 200);
            Support::Await(loop, connect);
            socket.Send("secure");
            ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !echoed.empty(); }));
            EXPECT_EQ(echoed[0], "secure");
            continue;
        }
        try
        {
            Support::Await(loop, client.SendAsync(request));
            ADD_FAILURE() << "https succeeded";
        }
        catch (const NetworkException& e)
        {
            // Both refusals must be reported as TLS failures, not as some other network error.
            EXPECT_EQ(e.Error(), NetworkError::TlsFailed) << e.what();
        }
        try
        {
            Support::Await(loop, connect);
            ADD_FAILURE() << "wss succeeded";
        }
        catch (const NetworkException& e)
        {
            EXPECT_EQ(e.Error(), NetworkError::TlsFailed) << e.what();
        }
    }
}

TEST_F(TlsTest, TheHubRunsOverWss)
{
    HubConnectionOptions options;
    options.Url = server.Url("wss", "localhost", "/hub");
    options.Tls = Trusted();
    HubConnection connection(options);
    Support::Await(loop, connection.StartAsync());
    // The inner quotes belong to the argument and must come back with it.
    EXPECT_EQ(Support::Await(loop, connection.InvokeAsync("Echo", "\"over tls\"")), "\"over tls\"");
    Support::Await(loop, connection.StopAsync());
}

} // namespace
