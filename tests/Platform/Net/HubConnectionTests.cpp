/*
 * Runs a hub client over real sockets against a live server and checks calls, streams,
 * server-to-client calls, cancellation, headers, stop, time-outs, reconnects and what gets logged.
 * Two clocks are in play: the client's deadlines run on virtual time, which moves when a test
 * pumps the frame loop, while the server's delays and limits run on real time. The frame size
 * given to a pump therefore decides how much virtual time passes during a real wait. Faults are
 * armed on the server before the step that meets them. Failures of pending calls are collected in
 * probes, which also hold the connection state seen at that moment.
 */
#include <nlohmann/json.hpp>

#include "HubTestSupport.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/LogCapture.h"

namespace HubTests
{
namespace
{

using Json = nlohmann::json;

TEST_F(HubTest, InvokesWithZeroAndOneArgumentAndReportsServerErrors)
{
    auto connection = Connect();
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);
    // Payloads pass through both sides as written.
    EXPECT_EQ(Invoke(*connection, "Echo", R"({"a":[1,2.50],"b":"\u00e9"})"), R"({"a":[1,2.50],"b":"\u00e9"})");
    // A call without an argument yields no result at all, not the JSON text null.
    EXPECT_EQ(Invoke(*connection, "Echo"), std::nullopt);

    try
    {
        // The argument is itself JSON, so the inner quotes belong to it; the server's message
        // comes back without them.
        Invoke(*connection, "Fail", "\"no such look\"");
        // Reached only if nothing was thrown. FAIL records the failure and leaves the test, so the
        // lines after the catch do not run on a false premise.
        FAIL();
    }
    catch (const HubException& e)
    {
        EXPECT_EQ(e.Message(), "no such look");
    }
    // A server error leaves the connection usable.
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);
    EXPECT_EQ(Invoke(*connection, "Echo", "7"), "7");

    // An argument that is not one JSON value never reaches the wire.
    EXPECT_THROW(Invoke(*connection, "Echo", "{broken"), ArgumentException);
}

TEST_F(HubTest, HandshakeIsAcceptedOrRefusedWithTheServersText)
{
    // One refusal is armed and the first start uses it up, so the second start on the same object
    // is accepted.
    server.Server().Faults().RefuseNextHandshakes(1);
    HubConnection connection(Options());
    try
    {
        Await(connection.StartAsync());
        FAIL();
    }
    catch (const HubException& e)
    {
        EXPECT_EQ(e.Message(), "The handshake was refused by the fault switch.");
    }
    // A refused start has to fall back to Disconnected, since starting is an error while
    // connected, as the last check here shows.
    EXPECT_EQ(connection.State(), HubConnectionState::Disconnected);

    Await(connection.StartAsync());
    EXPECT_EQ(connection.State(), HubConnectionState::Connected);
    EXPECT_THROW(Await(connection.StartAsync()), InvalidOperationException);
}

TEST_F(HubTest, AServerThatNeverAnswersTheHandshakeFailsTheStartAfterItsTimeOut)
{
    auto& faults = server.Server().Faults();
    faults.IgnoreNextHandshakes(1);
    HubConnection connection(Options());
    // Taken before the socket opens, so it can only be earlier than the start of the time-out.
    // That makes it the right base for the lower bound of 15 s.
    const TimeSpan started = Now();
    auto start = connection.StartAsync();
    // The time-out runs from the handshake, once the socket is open; opening it takes real time,
    // which is any number of frames on a loaded machine.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return faults.PendingIgnores() == 0 || start.IsCompleted(); }));
    // Once the armed ignore is used up, the server has taken in the handshake, so the client's 15
    // s are already running. Measuring the upper bound from here leaves out the time spent opening
    // the socket.
    const TimeSpan received = Now();
    EXPECT_THROW(Support::Await(loop, start, 100), TimeoutException);
    EXPECT_GE(Now() - started, TimeSpan::FromSeconds(15));
    // The 300 ms leave room for the time-out being noticed only on a frame, not at its exact
    // moment.
    EXPECT_LE(Now() - received, TimeSpan::FromSeconds(15) + TimeSpan::FromMilliseconds(300));
    EXPECT_EQ(connection.State(), HubConnectionState::Disconnected);
}

TEST_F(HubTest, StreamOfOneHundredThousandBytesArrivesWholeAndInOrder)
{
    auto connection = Connect();
    // A call with a stream has no deadline: this one lasts 25 frames.
    connection->SetInvocationTimeout(TimeSpan::FromMilliseconds(16));
    // Byte i is (31 * i + 7) mod 256, so the data begins 7, 38, 69. The same vector is hashed at
    // the end to get the expected answer.
    std::vector<uint8_t> bytes(100'000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>((i * 31 + 7) & 0xFF);

    AsyncChannel<std::string> channel;
    auto writer = channel.Writer();
    auto outcome = connection->InvokeWithStreamAsync("StreamLength", R"({"length":100000})", channel.Reader());
    for (size_t offset = 0; offset < bytes.size(); offset += 4096)
    {
        // 24 full chunks cover 98,304 bytes and the 25th carries the remaining 1,696.
        size_t length = std::min<size_t>(4096, bytes.size() - offset);
        // Checked before each write, the last one included: the call must neither time out at 16
        // ms nor be answered while bytes are still owed.
        EXPECT_FALSE(outcome.IsCompleted()) << offset;
        // Each stream item must be one JSON value, so the Base64 text goes through dump, which
        // adds the quotes.
        writer.TryWrite(Json(Crypto::Base64Encode(std::span(bytes).subspan(offset, length))).dump());
        Support::PumpFrames(loop, 1);
    }
    // The server answers once it holds the announced length; the stream itself is still open.
    EXPECT_EQ(Await(outcome), Json(Crypto::Sha1Hex(bytes, Crypto::HexCase::Upper)).dump());
    // The call has ended but nobody completed the channel, so the write still succeeds. This extra
    // item must not disturb the connection, which the Echo below shows.
    EXPECT_TRUE(writer.TryWrite("\"AA==\""));
    // The 16 ms limit would apply to the plain call that follows, which unlike the stream call has
    // a deadline.
    connection->SetInvocationTimeout(TimeSpan::FromMinutes(1));
    EXPECT_EQ(Invoke(*connection, "Echo", "1"), "1");
}

TEST_F(HubTest, AnInvocationMayFailWhileItsStreamIsOpen)
{
    auto connection = Connect();
    AsyncChannel<std::string> channel;
    // The failure is due at 8,192 bytes, exactly the two chunks of 4,096 written below. The
    // channel is never completed, so the error arrives with the stream still open.
    auto outcome = connection->InvokeWithStreamAsync("StreamLength", R"({"length":100000,"failAfter":8192})",
                                                     channel.Reader());
    std::string chunk = Json(Crypto::Base64Encode(std::vector<uint8_t>(4096, 1))).dump();
    for (int i = 0; i < 2; ++i)
        channel.Writer().TryWrite(chunk);
    try
    {
        Await(outcome);
        FAIL();
    }
    catch (const HubException& e)
    {
        EXPECT_EQ(e.Message(), "The stream failed after 8192 bytes.");
    }
    // The error belongs to the one call; the connection carries on and serves the next stream.
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);

    // A stream that ends early ends with its Completion: the server sees the end.
    AsyncChannel<std::string> shortChannel;
    // Ten bytes are announced and none is written before the channel completes, hence "0 of 10" in
    // the error.
    auto shortOutcome = connection->InvokeWithStreamAsync("StreamLength", R"({"length":10})", shortChannel.Reader());
    shortChannel.Writer().Complete();
    try
    {
        Await(shortOutcome);
        FAIL();
    }
    catch (const HubException& e)
    {
        EXPECT_EQ(e.Message(), "The stream ended after 0 of 10 bytes.");
    }
}

TEST_F(HubTest, ServerCallsReachEveryHandlerOfTheirTargetInArrivalOrder)
{
    auto connection = Connect();
    std::vector<std::string> events;
    auto first = connection->On("Notify", [&](const std::vector<std::string>& arguments) {
        events.push_back("first " + arguments.at(0));
    });
    Disposable second;
    second = connection->On("Notify", [&](const std::vector<std::string>& arguments) {
        events.push_back("second " + arguments.at(0));
    });
    // For value 1 this sends {"target":"Notify","arguments":[1]}. "completed" is added only after
    // the wait, so its place in the list shows that the handlers ran before the call's own
    // completion was seen.
    auto call = [&](int value) {
        auto task = connection->InvokeAsync("CallClient", R"({"target":"Notify","arguments":[)" + std::to_string(value) + "]}");
        Await(task);
        events.push_back("completed");
    };
    call(1);
    EXPECT_EQ(events, (std::vector<std::string>{"first 1", "second 1", "completed"}));

    // A handler removed by its own handle no longer runs.
    events.clear();
    first.Dispose();
    call(2);
    EXPECT_EQ(events, (std::vector<std::string>{"second 2", "completed"}));

    // Removed from inside another handler, it does not run even for the call being handled.
    events.clear();
    second.Dispose();
    // Declared ahead of the remover so that the lambda can capture it by reference; it gets its
    // handle only after the remover is registered.
    Disposable victim;
    auto remover = connection->On("Notify", [&](const std::vector<std::string>&) {
        events.push_back("remover");
        victim.Dispose();
    });
    // Must be registered after the remover. Handlers run in the order they were added, so the
    // victim's turn comes after its removal, within the same call.
    victim = connection->On("Notify", [&](const std::vector<std::string>&) { events.push_back("victim"); });
    call(3);
    EXPECT_EQ(events, (std::vector<std::string>{"remover", "completed"}));
}

TEST_F(HubTest, ACancelledCallEndsAtOnceAndItsLateCompletionIsIgnored)
{
    auto connection = Connect();
    CancellationTokenSource source;
    auto slow = connection->InvokeAsync("SlowEcho", R"({"delayMs":200,"value":1})", source.Token());
    Support::PumpFrames(loop, 3);
    source.Cancel();
    // No frame is pumped between Cancel and this check, so the cancellation has to take effect
    // inside Cancel itself.
    EXPECT_TRUE(slow.IsCanceled());
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);

    // The answer of the cancelled call still comes; the next call gets its own.
    auto next = connection->InvokeAsync("SlowEcho", R"({"delayMs":400,"value":2})");
    // The first answer is due 200 ms after its call and this one 400 ms after a later call, so the
    // late completion arrives while this call waits. Getting "2" shows that it was not handed to
    // the wrong call.
    EXPECT_EQ(Await(next), "2");
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);
}

TEST_F(HubTest, AccessTokenAndExtraHeadersGoOnTheOpeningRequest)
{
    std::optional<std::string> token;
    auto options = Options();
    options.Headers.Add("Accept-Language", "Fr");
    options.Headers.Add("X-Client", "drapo");
    // The lambda holds a reference to token, so each round changes what the provider returns
    // without building the options again.
    options.AccessTokenProvider = [&] { return token; };
    // The three cases are no token, an empty token and a real one. An empty token counts as none:
    // it must not produce a bare "Bearer " header.
    for (std::optional<std::string> value : {std::optional<std::string>(), std::optional<std::string>(""),
                                             std::optional<std::string>("abc.def")})
    {
        token = value;
        auto connection = Connect(options);
        Json headers = Json::parse(ConnectionHeaders(*connection));
        EXPECT_EQ(headers["Accept-Language"], "Fr");
        EXPECT_EQ(headers["X-Client"], "drapo");
        if (value && !value->empty())
            EXPECT_EQ(headers["Authorization"], "Bearer " + *value);
        else
            EXPECT_FALSE(headers.contains("Authorization")) << headers.dump();
        // The server accepts the socket with any token or none; a player method checks it.
        if (value && !value->empty())
            EXPECT_EQ(Invoke(*connection, "PlayerEcho", "1"), "1");
        else
            EXPECT_THROW(Invoke(*connection, "PlayerEcho", "1"), HubException);
    }
}

TEST_F(HubTest, StopFailsWaitingCallsAndTheConnectionMayStartAgain)
{
    auto connection = Connect();
    std::vector<std::exception_ptr> closed;
    auto closedHandler = connection->OnClosed([&](std::exception_ptr reason) { closed.push_back(reason); });
    FailureProbe probe;
    // The probe records the failure and the connection state at the moment the waiting call fails,
    // which a check made after the stop could not tell.
    auto watch = WatchFailure(connection.get(), connection->InvokeAsync("SlowEcho", R"({"delayMs":5000})"), &probe);
    auto stop = connection->StopAsync();
    // This and the next two checks run before the stop is awaited: the state changes first, then
    // the waiting call fails, both before StopAsync returns.
    EXPECT_EQ(connection->State(), HubConnectionState::Disconnected);
    EXPECT_TRUE(probe.done);
    EXPECT_EQ(probe.stateSeen, HubConnectionState::Disconnected);
    Await(stop);
    ASSERT_EQ(closed.size(), 1u);
    // A null reason marks a stop that was asked for; a lost connection reports an exception
    // instead.
    EXPECT_EQ(closed[0], nullptr);
    EXPECT_THROW(Invoke(*connection, "Echo", "1"), InvalidOperationException);

    Await(connection->StartAsync());
    EXPECT_EQ(Invoke(*connection, "Echo", "2"), "2");
    Await(connection->DisposeAsync());
    // Disposing is final, unlike StopAsync, after which the same object could start again.
    EXPECT_THROW(Await(connection->StartAsync()), ObjectDisposedException);

    // The owner going while a call waits: the call fails, nothing is left behind.
    auto owned = Connect();
    auto waiting = owned->InvokeAsync("SlowEcho", R"({"delayMs":5000})");
    // The task outlives the connection that made it. It has to be faulted by the time the
    // destructor returns, or whoever awaits it would wait forever.
    owned.reset();
    EXPECT_TRUE(waiting.IsFaulted());
}

TEST_F(HubTest, TheUrlPolicyRefusesAPlainHubOffLoopback)
{
    auto options = Options();
    options.Url = "ws://game.example.com/hub";
    HubConnection connection(options);
    auto start = connection.StartAsync();
    // The refusal must be there on return, without a frame pumped, so Result can be read directly.
    ASSERT_TRUE(start.IsCompleted());
    try
    {
        start.Result();
        FAIL();
    }
    catch (const NetworkException& e)
    {
        EXPECT_EQ(e.Error(), NetworkError::RefusedByPolicy);
    }
}

// Fixture whose server pings every 20 ms of real time, so that pings keep arriving even while
// virtual time runs far ahead of the real clock.
class HubKeepAliveTest : public HubTest
{
protected:
    // Static because it runs to build the base class's argument, before the fixture object itself
    // exists.
    static DevServer::ServerOptions FastPings()
    {
        DevServer::ServerOptions options;
        options.KeepAliveInterval = std::chrono::milliseconds(20);
        return options;
    }
    HubKeepAliveTest() : HubTest(FastPings()) {}
};

TEST_F(HubKeepAliveTest, ASlowAnswerWhilePingsFlowDoesNotTimeOut)
{
    auto connection = Connect();
    connection->SetServerTimeout(TimeSpan::FromSeconds(20));
    // Keeps the call's own deadline out of the way, so that only the 20 s server time-out could
    // end this wait.
    connection->SetInvocationTimeout(TimeSpan::FromMinutes(10));
    TimeSpan started = Now();
    auto slow = connection->InvokeAsync("SlowEcho", R"({"delayMs":1500,"value":"late"})");
    // The answer takes 1.5 s of real time, but large frames push virtual time past 60 s meanwhile,
    // three times the server time-out.
    EXPECT_EQ(Support::Await(loop, slow, 200), "\"late\"");
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);
    // Without the server's pings the client would have given up long before.
    EXPECT_GT(Now() - started, TimeSpan::FromSeconds(60));
}

TEST_F(HubKeepAliveTest, ACallTheServerNeverAnswersFailsAtItsDeadlineWhilePingsKeepTheConnection)
{
    auto connection = Connect();
    connection->SetServerTimeout(TimeSpan::FromSeconds(20));
    // The bounds and the error text below rest on this default of 60 s, so the test stops here if
    // it differs.
    ASSERT_EQ(connection->InvocationTimeout(), TimeSpan::FromSeconds(60));
    TimeSpan started = Now();
    // Answered after an hour of real time: never, within this test.
    FailureProbe probe;
    // The task itself can be dropped: the outcome is read from the probe.
    WatchFailure(connection.get(), connection->InvokeAsync("SlowEcho", R"({"delayMs":3600000})"), &probe).Forget();
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return probe.done; }, 200));
    EXPECT_GE(Now() - started, TimeSpan::FromSeconds(60));
    EXPECT_LT(Now() - started, TimeSpan::FromSeconds(61));
    ASSERT_TRUE(TryGetException<TimeoutException>(probe.failure)) << MessageOf(probe.failure);
    EXPECT_EQ(MessageOf(probe.failure), "The server did not answer the hub method SlowEcho within 60 s.");
    // The pings kept the connection: only the call is given up.
    EXPECT_EQ(probe.stateSeen, HubConnectionState::Connected);
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);

    // A call that timed out ignores its late answer; the next call gets its own.
    connection->SetInvocationTimeout(TimeSpan::FromSeconds(1));
    auto timedOut = connection->InvokeAsync("SlowEcho", R"({"delayMs":200,"value":"late"})");
    // One virtual second is over after a few large frames, well ahead of the 200 ms of real time
    // the server takes.
    EXPECT_THROW(Support::Await(loop, timedOut, 500), TimeoutException);
    connection->SetInvocationTimeout(TimeSpan::FromMinutes(10));
    // The 400 ms delay keeps this call waiting while the earlier "late" answer comes in. The
    // ten-minute limit set above stops virtual time from ending it first.
    EXPECT_EQ(Await(connection->InvokeAsync("SlowEcho", R"({"delayMs":400,"value":"own"})")), "\"own\"");
    // Zero is refused, not read as "no limit".
    EXPECT_THROW(connection->SetInvocationTimeout(TimeSpan::Zero()), ArgumentOutOfRangeException);
}

// Fixture whose server drops a client after 500 ms of real silence, which makes the client's own
// pings necessary for survival.
class HubClientTimeoutTest : public HubTest
{
protected:
    static DevServer::ServerOptions ImpatientServer()
    {
        DevServer::ServerOptions options;
        options.ClientTimeout = std::chrono::milliseconds(500);
        return options;
    }
    HubClientTimeoutTest() : HubTest(ImpatientServer()) {}
};

TEST_F(HubClientTimeoutTest, TheClientPingsWhenItHasSentNothingForItsInterval)
{
    // The server drops a client that sends nothing for half a second of real time; frames of one
    // virtual second reach the 15 s ping many times within that.
    auto connection = Connect();
    // Virtual time races ahead here, so the client's own limit on a quiet server is set far out of
    // reach of the first phase.
    connection->SetServerTimeout(TimeSpan::FromHours(1));
    // Three times the server's 500 ms limit, in real time, so a client that did not ping would
    // have been dropped.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
    while (std::chrono::steady_clock::now() < deadline)
        Support::PumpFrames(loop, 10, 1000);
    EXPECT_EQ(connection->State(), HubConnectionState::Connected);

    // Without pings the server gives up on it, and the client sees the loss.
    connection->SetKeepAliveInterval(TimeSpan::FromHours(2));
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() != HubConnectionState::Connected; }, 1000));
    EXPECT_THROW(connection->SetServerTimeout(TimeSpan::Zero()), ArgumentOutOfRangeException);
}

TEST_F(HubTest, ALostConnectionReconnectsByItsRetryPolicy)
{
    // The first retry is immediate and the second waits 10 s. The policy also records what it is
    // asked, which the checks below use.
    auto policy = std::make_shared<ScriptedRetryPolicy>(std::vector<TimeSpan>{TimeSpan::Zero(), TimeSpan::FromSeconds(10)});
    int tokenReads = 0;
    auto options = Options();
    options.RetryPolicy = policy;
    // Numbering the tokens shows which read of the provider a given connection used.
    options.AccessTokenProvider = [&] { return "token-" + std::to_string(++tokenReads); };
    auto connection = Connect(options);
    connection->SetServerTimeout(TimeSpan::FromMinutes(1));
    int reconnecting = 0;
    int reconnected = 0;
    auto onReconnecting = connection->OnReconnecting([&](std::exception_ptr) { ++reconnecting; });
    auto onReconnected = connection->OnReconnected([&] { ++reconnected; });
    EXPECT_EQ(Json::parse(ConnectionHeaders(*connection))["Authorization"], "Bearer token-1");

    // The server falls silent; the first retry is refused, the second one works.
    server.Server().Faults().RefuseNextHandshakes(1);
    Invoke(*connection, "Silence");
    // Taken once the Silence call has been answered, so the 60 s without server traffic are
    // counted from here.
    TimeSpan silenced = Now();
    FailureProbe probe;
    auto watch = WatchFailure(connection.get(), connection->InvokeAsync("Echo", "1"), &probe);
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() != HubConnectionState::Connected; }, 1000));
    TimeSpan lost = Now();
    EXPECT_GE(lost - silenced, TimeSpan::FromSeconds(60));
    // Pumping goes in frames of one virtual second, so the loss may be noticed up to two frames
    // late.
    EXPECT_LE(lost - silenced, TimeSpan::FromSeconds(62));
    EXPECT_EQ(connection->State(), HubConnectionState::Reconnecting);
    // The waiting call failed with a connection error, after the state had left Connected.
    ASSERT_TRUE(probe.done);
    EXPECT_EQ(probe.stateSeen, HubConnectionState::Reconnecting);
    EXPECT_NE(TryGetException<NetworkException>(probe.failure), nullptr) << MessageOf(probe.failure);
    EXPECT_EQ(reconnecting, 1);

    // Small frames while real sockets work, so that a slow machine does not turn a few real
    // milliseconds of connecting into seconds of virtual time.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return policy->seen.size() == 2; }, 10));
    // The policy is asked once at the loss and again when the first attempt has failed. A second
    // entry therefore marks the refusal and the start of the 10 s delay.
    TimeSpan retryRefused = Now();
    EXPECT_LE(retryRefused - lost, TimeSpan::FromSeconds(2)) << "the first retry starts at once";
    // The second delay runs on virtual time alone; nothing connects before it ends.
    Support::PumpFrames(loop, 99, 100);
    EXPECT_EQ(connection->State(), HubConnectionState::Reconnecting);
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() == HubConnectionState::Connected; }, 10));
    EXPECT_GE(Now() - retryRefused, TimeSpan::FromSeconds(10));
    EXPECT_LE(Now() - retryRefused, TimeSpan::FromSeconds(12));
    EXPECT_EQ(reconnected, 1);
    // The count covers earlier attempts since the loss: 0 when first asked, 1 after the refused
    // one.
    EXPECT_EQ(policy->seen[0].PreviousRetryCount, 0);
    EXPECT_EQ(policy->seen[1].PreviousRetryCount, 1);
    // The provider is read at every connection: the initial one and both attempts.
    EXPECT_EQ(tokenReads, 3);
    EXPECT_EQ(Json::parse(ConnectionHeaders(*connection))["Authorization"], "Bearer token-3");

    // A second loss after a good reconnect starts again at the first delay.
    Invoke(*connection, "Silence");
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() != HubConnectionState::Connected; }, 1000));
    TimeSpan lostAgain = Now();
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() == HubConnectionState::Connected; }, 10));
    EXPECT_LE(Now() - lostAgain, TimeSpan::FromSeconds(2));
    // Two questions from the first loss and one from this one. The count in the third is 0 again
    // because the good reconnect reset it.
    ASSERT_EQ(policy->seen.size(), 3u);
    EXPECT_EQ(policy->seen[2].PreviousRetryCount, 0);
    EXPECT_EQ(reconnecting, 2);
    EXPECT_EQ(reconnected, 2);
    EXPECT_EQ(Invoke(*connection, "Echo", "3"), "3");
}

TEST_F(HubTest, ALossThatIsNotRetriedEndsDisconnected)
{
    // Both rounds must end alike: having no policy, and having one whose empty script offers no
    // delay.
    for (bool withPolicy : {false, true})
    {
        SCOPED_TRACE(withPolicy);
        auto options = Options();
        if (withPolicy)
            options.RetryPolicy = std::make_shared<ScriptedRetryPolicy>(std::vector<TimeSpan>{});
        auto connection = Connect(options);
        connection->SetServerTimeout(TimeSpan::FromSeconds(5));
        std::vector<std::exception_ptr> closed;
        auto onClosed = connection->OnClosed([&](std::exception_ptr reason) { closed.push_back(reason); });
        Invoke(*connection, "Silence");
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() != HubConnectionState::Connected; }, 500));
        EXPECT_EQ(connection->State(), HubConnectionState::Disconnected);
        ASSERT_EQ(closed.size(), 1u);
        // Here the reason is a real error, unlike the null of a requested stop.
        EXPECT_NE(TryGetException<NetworkException>(closed[0]), nullptr);
        // Twenty more virtual seconds give a mistaken late reconnect the time to show itself.
        Support::PumpFrames(loop, 20, 1000);
        EXPECT_EQ(connection->State(), HubConnectionState::Disconnected);
    }
}

TEST_F(HubTest, AServerCloseReconnectsOnlyWhenItAllowsIt)
{
    auto options = Options();
    // A retry with no delay is on offer in both rounds, so the server's flag alone makes the
    // difference between them.
    options.RetryPolicy = std::make_shared<ScriptedRetryPolicy>(std::vector<TimeSpan>{TimeSpan::Zero()});
    for (bool allow : {false, true})
    {
        SCOPED_TRACE(allow);
        auto connection = Connect(options);
        FailureProbe probe;
        auto watch = WatchFailure(connection.get(), connection->InvokeAsync("SlowEcho", R"({"delayMs":5000})"), &probe);
        // Leaving out allowReconnect counts as not allowed.
        Invoke(*connection, "CloseConnection", allow ? R"({"error":"going away","allowReconnect":true})"
                                                     : R"({"error":"going away"})");
        ASSERT_TRUE(Support::PumpUntil(loop, [&] { return probe.done; }));
        // The text the server sent with its close becomes the error of the call that was waiting.
        EXPECT_EQ(MessageOf(probe.failure), "going away");
        if (allow)
        {
            EXPECT_EQ(probe.stateSeen, HubConnectionState::Reconnecting);
            ASSERT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() == HubConnectionState::Connected; }));
        }
        else
        {
            // The state has already settled when the call fails, so code handling the failure can
            // tell a final end from a reconnect.
            EXPECT_EQ(probe.stateSeen, HubConnectionState::Disconnected);
            Support::PumpFrames(loop, 20, 1000);
            EXPECT_EQ(connection->State(), HubConnectionState::Disconnected);
        }
    }
}

TEST_F(HubTest, NoLogLineOrErrorTextHoldsTheBearerToken)
{
    auto marker = Support::MarkerToken();
    // Created before the connection, so that the lines logged during the opening request, which
    // carries the token, are captured too.
    Support::LogCapture logs;
    std::vector<std::string> texts;
    auto options = Options();
    options.AccessTokenProvider = [&] { return marker; };
    // A single retry is allowed and the refusal armed below uses it up, so the connection passes
    // through reconnecting and then ends closed.
    options.RetryPolicy = std::make_shared<ScriptedRetryPolicy>(std::vector<TimeSpan>{TimeSpan::Zero()});
    auto connection = Connect(options);
    connection->SetServerTimeout(TimeSpan::FromSeconds(5));
    auto onReconnecting = connection->OnReconnecting([&](std::exception_ptr reason) { texts.push_back(MessageOf(reason)); });
    auto onClosed = connection->OnClosed([&](std::exception_ptr reason) {
        // The reason is null after a requested stop, and then there is no text to collect.
        if (reason)
            texts.push_back(MessageOf(reason));
    });
    try
    {
        Invoke(*connection, "Fail", "\"refused\"");
    }
    catch (const std::exception& e)
    {
        texts.push_back(e.what());
    }
    // A loss, a refused retry, and the end.
    server.Server().Faults().RefuseNextHandshakes(1);
    Invoke(*connection, "Silence");
    FailureProbe probe;
    auto watch = WatchFailure(connection.get(), connection->InvokeAsync("Echo", "1"), &probe);
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return connection->State() == HubConnectionState::Disconnected; }, 500));
    texts.push_back(MessageOf(probe.failure));
    // Without this the search below could pass on an empty list. The server error, the reconnect
    // reason, the close reason and the failed call each add a text.
    EXPECT_GE(texts.size(), 3u);
    for (const auto& text : texts)
        EXPECT_FALSE(Support::ContainsMarker(text, marker)) << text;
    // For the same reason the capture must hold something: an empty log would contain no token
    // either.
    EXPECT_FALSE(logs.Lines().empty());
    EXPECT_FALSE(Support::ContainsMarker(logs.Text(), marker)) << logs.Text();
}

} // namespace
} // namespace HubTests
