// The client's reading of the wire against a scripted server: the handshake answer and the
// first message in one frame, two records in one frame, and one record split over two frames.

#include <mutex>

#include "HubTestSupport.h"
#include "Platform/Net/HttpServer.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/HubRecordReader.h"

namespace HubTests
{
namespace
{

const std::string RS(1, HubProtocol::RecordSeparator);

class ScriptedHub final : public IHttpServerHandler
{
public:
    void HandleRequest(HttpServerRequest, std::function<void(HttpServerResponse)> respond) override
    {
        respond(HttpServerResponse{404, {}, {}});
    }

    std::shared_ptr<IServerWebSocketHandler> AcceptWebSocket(const HttpServerRequest&,
                                                             std::shared_ptr<IServerWebSocket> socket) override
    {
        return std::make_shared<Session>(std::move(socket));
    }

private:
    class Session final : public IServerWebSocketHandler
    {
    public:
        explicit Session(std::shared_ptr<IServerWebSocket> socket) : _socket(std::move(socket)) {}

        void OnMessage(std::string text) override
        {
            _reader.Append(text);
            while (auto record = _reader.Next())
            {
                if (!_handshakeDone)
                {
                    _handshakeDone = true;
                    // The accept and the first ordinary message in one frame.
                    _socket->Send("{}" + RS + R"({"type":1,"target":"Hello","arguments":[1]})" + RS);
                    continue;
                }
                auto message = HubProtocol::Parse(*record);
                if (message.KnownType() != HubMessageType::Invocation)
                    continue;
                _ids.push_back(*message.InvocationId);
                if (_ids.size() == 2)
                {
                    // Two records in one frame, the later call's answer first.
                    _socket->Send(HubProtocol::Format(HubMessage::CompletionWithResult(_ids[1], "\"second\"")) +
                                  HubProtocol::Format(HubMessage::CompletionWithResult(_ids[0], "\"first\"")));
                }
                else if (_ids.size() == 3)
                {
                    // One record split over two frames.
                    auto text = HubProtocol::Format(HubMessage::CompletionWithResult(_ids[2], R"({"split":true})"));
                    _socket->Send(text.substr(0, 17));
                    _socket->Send(text.substr(17));
                }
            }
        }
        void OnClosed() override { _socket.reset(); }

    private:
        std::shared_ptr<IServerWebSocket> _socket;
        HubRecordReader _reader;
        bool _handshakeDone = false;
        std::vector<std::string> _ids;
    };
};

TEST(HubFramingTest, ReadsRecordsWhereverTheFramesCutThem)
{
    Support::FrameLoop loop;
    HttpServer server({}, std::make_shared<ScriptedHub>());
    server.Start();
    HubConnectionOptions options;
    options.Url = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/hub";
    HubConnection connection(options);
    std::vector<std::string> hello;
    std::optional<HubConnectionState> stateAtHello;
    auto handler = connection.On("Hello", [&](const std::vector<std::string>& arguments) {
        hello = arguments;
        stateAtHello = connection.State();
    });
    Support::Await(loop, connection.StartAsync());
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !hello.empty(); }));
    EXPECT_EQ(hello, std::vector<std::string>{"1"});
    // What follows the handshake answer is handled as an ordinary message of a started connection.
    EXPECT_EQ(stateAtHello, HubConnectionState::Connected);

    auto first = connection.InvokeAsync("A");
    auto second = connection.InvokeAsync("B");
    EXPECT_EQ(Support::Await(loop, first), "\"first\"");
    EXPECT_EQ(Support::Await(loop, second), "\"second\"");
    EXPECT_EQ(Support::Await(loop, connection.InvokeAsync("C")), R"({"split":true})");
    Support::Await(loop, connection.StopAsync());
    server.Stop();
}

} // namespace
} // namespace HubTests
