#include "HubTestSupport.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Net/HubProtocol.h"
#include "Support/Net/LogCapture.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// What a hostile or broken server can do to the hub connection, and what it must not achieve:
// no hung call, no flood in the log, no forged log line.
namespace HubTests
{
namespace
{

size_t CountLines(const Support::LogCapture& logs, const std::string& part)
{
    auto lines = logs.Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& line)
                                             { return line.find(part) != std::string::npos; }));
}

// A hub server spoken in raw bytes on a socket of its own: it opens the WebSocket and accepts the
// hub handshake, answers the client's first call with bytes a test gives (which a real server
// would never send), and then neither reads nor closes until the test ends.
class RawHubServer
{
public:
    explicit RawHubServer(std::string answer) : _answer(std::move(answer))
    {
        _listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_listener, 1) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen");
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~RawHubServer()
    {
        _stopping = true;
        ::shutdown(_listener, SHUT_RDWR);
        if (_peer >= 0)
            ::shutdown(_peer, SHUT_RDWR);
        _thread.join();
        ::close(_listener);
        if (_peer >= 0)
            ::close(_peer);
    }

    std::string HubUrl() const { return "ws://127.0.0.1:" + std::to_string(_port) + "/hub"; }

private:
    bool ReadExactly(char* out, size_t size)
    {
        for (size_t done = 0; done < size;)
        {
            ssize_t n = ::recv(_peer, out + done, size - done, 0);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    // One client frame (masked), its payload unmasked.
    bool ReadFrame(std::string& payload)
    {
        unsigned char head[2];
        if (!ReadExactly(reinterpret_cast<char*>(head), 2))
            return false;
        uint64_t length = head[1] & 0x7F;
        if (length >= 126)
        {
            unsigned char extended[8];
            const size_t bytes = length == 126 ? 2 : 8;
            if (!ReadExactly(reinterpret_cast<char*>(extended), bytes))
                return false;
            length = 0;
            for (size_t i = 0; i < bytes; ++i)
                length = length << 8 | extended[i];
        }
        char mask[4];
        payload.resize(length);
        if (!ReadExactly(mask, 4) || !ReadExactly(payload.data(), length))
            return false;
        for (size_t i = 0; i < length; ++i)
            payload[i] = static_cast<char>(payload[i] ^ mask[i % 4]);
        return true;
    }
    void Send(const std::string& bytes) { (void)::send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    static std::string TextFrame(const std::string& text)
    {
        return std::string{'\x81', static_cast<char>(text.size())} + text;
    }

    void Serve()
    {
        _peer = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (_peer < 0)
            return;
        std::string request;
        char c;
        while (request.find("\r\n\r\n") == std::string::npos && ::recv(_peer, &c, 1, 0) == 1)
            request += c;
        const std::string field = "Sec-WebSocket-Key: ";
        const size_t at = request.find(field);
        if (at == std::string::npos)
            return;
        const std::string key =
            request.substr(at + field.size(), request.find("\r\n", at) - at - field.size());
        const auto digest = Platform::Crypto::Sha1(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11");
        Send("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Accept: " +
             Platform::Crypto::Base64Encode(digest) + "\r\n\r\n");
        std::string payload;
        if (!ReadFrame(payload))
            return;
        Send(TextFrame("{}" + std::string(1, HubProtocol::RecordSeparator)));
        if (!ReadFrame(payload))
            return;
        Send(_answer);
        // Neither reads nor closes: the client's close frame gets no answer.
        while (!_stopping)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    std::string _answer;
    int _listener = -1;
    std::atomic<int> _peer{-1};
    uint16_t _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

// A frame header that claims 2 GB: the client refuses it, and its call fails with that reason
// within the close time-out, not after the server time-out with "nothing received".
TEST(HubHostileServerTest, AFrameBeyondTheMessageLimitFailsTheCallWithinTheCloseBound)
{
    Support::FrameLoop loop;
    RawHubServer server(std::string{'\x81', '\x7F', 0, 0, 0, 0, '\x80', 0, 0, 0});
    HubConnectionOptions options;
    options.Url = server.HubUrl();
    HubConnection connection(options);
    Support::Await(loop, connection.StartAsync());
    // Far beyond what the test waits: only the close bound can end the call.
    connection.SetServerTimeout(TimeSpan::FromHours(1));
    connection.SetInvocationTimeout(TimeSpan::FromHours(1));
    FailureProbe probe;
    const auto start = std::chrono::steady_clock::now();
    auto watch = WatchFailure(&connection, connection.InvokeAsync("Echo", "1"), &probe);
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return probe.done; }));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_THAT(MessageOf(probe.failure), testing::HasSubstr("a message is larger than 67108864 bytes"));
    EXPECT_LT(waited, std::chrono::seconds(10));
    EXPECT_EQ(probe.stateSeen, HubConnectionState::Disconnected);
}

TEST_F(HubTest, AFloodOfCallsToAnUnknownTargetWritesAFewLines)
{
    auto connection = Connect();
    Support::LogCapture logs;
    Invoke(*connection, "CallClient", R"({"target":"Nope","count":5000})");
    // The completion comes after the calls, in order: all of them have been handled.
    const size_t lines = CountLines(logs, "No handler for the server call Nope");
    EXPECT_GE(lines, 3u);
    EXPECT_LE(lines, 10u);
    EXPECT_EQ(CountLines(logs, "1000 times"), 1u);
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);
}

TEST_F(HubTest, AServersCloseTextWithALineFeedStaysOnOneLogLine)
{
    auto connection = Connect();
    Support::LogCapture logs;
    Invoke(*connection, "CloseConnection", R"({"error":"bye\n2024-01-15 10:00:00.000 ERROR forged"})");
    ASSERT_TRUE(
        Support::PumpUntil(loop, [&] { return connection->State() == HubConnectionState::Disconnected; }));
    EXPECT_EQ(CountLines(logs, "bye\\n2024-01-15 10:00:00.000 ERROR forged"), 1u) << logs.Text();
    for (const auto& line : logs.Lines())
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(HubTest, TestMethodsRefuseNumbersOutOfTheirRange)
{
    auto connection = Connect();
    for (const char* request : {R"({"delayMs":1e300})", R"({"delayMs":-1})", R"({"delayMs":2.5})",
                                R"({"delayMs":"soon"})", R"({"delayMs":18446744073709551615})"})
    {
        SCOPED_TRACE(request);
        try
        {
            Invoke(*connection, "SlowEcho", request);
            ADD_FAILURE() << "accepted";
        }
        catch (const HubException& e)
        {
            EXPECT_NE(e.Message().find("'delayMs' is not a whole number"), std::string::npos) << e.Message();
        }
    }
    EXPECT_EQ(Invoke(*connection, "SlowEcho", R"({"delayMs":1.0,"value":7})"), "7");
}

} // namespace
} // namespace HubTests
