// The client's reading of the wire against a scripted server: the handshake answer and the
// first message in one frame, two records in one frame, one record split over two frames, and a
// record that cannot be read.

#include <mutex>
#include <utility>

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

// Accepts the handshake and answers the first call with `answer` (its "ID" replaced by the
// call's id) in one frame; the other calls get no answer.
class AnswersTheFirstCall final : public IHttpServerHandler
{
public:
    explicit AnswersTheFirstCall(std::string answer) : _answer(std::move(answer)) {}

    void HandleRequest(HttpServerRequest, std::function<void(HttpServerResponse)> respond) override
    {
        respond(HttpServerResponse{404, {}, {}});
    }

    std::shared_ptr<IServerWebSocketHandler> AcceptWebSocket(const HttpServerRequest&,
                                                             std::shared_ptr<IServerWebSocket> socket) override
    {
        return std::make_shared<Session>(std::move(socket), _answer);
    }

private:
    class Session final : public IServerWebSocketHandler
    {
    public:
        Session(std::shared_ptr<IServerWebSocket> socket, std::string answer)
            : _socket(std::move(socket)), _answer(std::move(answer))
        {
        }

        void OnMessage(std::string text) override
        {
            _reader.Append(text);
            while (auto record = _reader.Next())
            {
                if (std::exchange(_records, _records + 1) == 0)
                {
                    _socket->Send("{}" + RS);
                    continue;
                }
                auto message = HubProtocol::Parse(*record);
                if (message.KnownType() != HubMessageType::Invocation || _answered)
                    continue;
                _answered = true;
                std::string answer = _answer;
                answer.replace(answer.find("ID"), 2, *message.InvocationId);
                _socket->Send(answer);
            }
        }
        void OnClosed() override { _socket.reset(); }

    private:
        std::shared_ptr<IServerWebSocket> _socket;
        std::string _answer;
        HubRecordReader _reader;
        int _records = 0;
        bool _answered = false;
    };

    std::string _answer;
};

// A record the codec refuses ends the connection as a protocol error in the frame it arrives:
// every waiting call fails with it, and the records after it in the same message are not handled.
TEST(HubFramingTest, AnUnreadableRecordEndsTheConnectionAndFailsEveryWaitingCall)
{
    for (const std::string unreadable : {R"({"type":3,"invocationId":"ID","result":"\ud800"})",
                                         R"({"type":4294967299,"invocationId":"ID","result":1})"})
    {
        SCOPED_TRACE(unreadable);
        Support::FrameLoop loop;
        HttpServer server({}, std::make_shared<AnswersTheFirstCall>(
                                  unreadable + RS + R"({"type":1,"target":"Hello","arguments":[1]})" + RS));
        server.Start();
        HubConnectionOptions options;
        options.Url = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/hub";
        HubConnection connection(options);
        bool hello = false;
        auto handler = connection.On("Hello", [&](const std::vector<std::string>&) { hello = true; });
        Support::Await(loop, connection.StartAsync());

        FailureProbe answered, waiting;
        auto first = WatchFailure(&connection, connection.InvokeAsync("A"), &answered);
        auto second = WatchFailure(&connection, connection.InvokeAsync("B"), &waiting);
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return answered.done; }));
        // Both in the same frame.
        EXPECT_TRUE(waiting.done);
        for (const auto* probe : {&answered, &waiting})
        {
            ASSERT_TRUE(probe->failure);
            try
            {
                std::rethrow_exception(probe->failure);
            }
            catch (const NetworkException& e)
            {
                EXPECT_EQ(e.Error(), NetworkError::ProtocolError);
            }
            catch (...)
            {
                ADD_FAILURE() << MessageOf(probe->failure);
            }
        }
        EXPECT_FALSE(hello);
        EXPECT_EQ(connection.State(), HubConnectionState::Disconnected);
        server.Stop();
    }
}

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
