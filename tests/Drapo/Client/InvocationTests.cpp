/*
 * Runs calls of the Hubrix client against a server in the same process and checks each outcome
 * from three sides: the events raised, the failure handed to the caller and the number of calls
 * the server saw. A call is announced, traced and sent; if the connection is lost it is reopened
 * and the call sent once more, while server errors, timeouts and unreadable replies end it at
 * once. The tests arm a fault on the operation's switches, attach an EventRecorder and then pump
 * the frame loop until the call is done. The recorder is attached after connecting wherever the
 * test connects, so that the connection's own events do not mix with those of the call.
 */
#include "ClientTestSupport.h"
#include "FaultSwitches.h"
#include "Operations.h"
#include "Platform/Engine/VirtualWallClock.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Net/HubException.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Text/JsonException.h"

namespace ClientTests
{
namespace
{

using namespace Drapo::Client;
namespace Operations = DevServer::Operations;
using Drapo::Shared::Models::Storage::LoadFromStorageRequest;
using Drapo::Shared::Models::Storage::LoadFromStorageResponse;

// Connecting is left to the tests, because one of them needs a client that has never been
// connected.
class InvocationTest : public HubrixTest
{
protected:
    InvocationTest()
    {
        // The handler echoes the key, or answers "none" when no request came, so the reply itself
        // shows what reached the server.
        Operations().Serve(Operations::IServerStorage::Load,
                           [](DevServer::OperationCall&, const std::optional<LoadFromStorageRequest>& request)
                           {
                               LoadFromStorageResponse response;
                               response.Value = request ? request->Key : "none";
                               return response;
                           });
    }

    // CorrelationId is left as the record's constructor sets it. A test that compares the request
    // trace must keep this object to know the id.
    static LoadFromStorageRequest Request()
    {
        LoadFromStorageRequest request;
        request.DeviceId = "device";
        request.Key = "key";
        return request;
    }
    // Written out as literal JSON to pin the order of the members. Only the id is taken from the
    // request.
    static std::string RequestTrace(const LoadFromStorageRequest& request)
    {
        return "trace: Hubrix method Load request {\"DeviceId\":\"device\",\"Key\":\"key\",\"CorrelationId\":\"" +
               request.CorrelationId.ToString() + "\"}";
    }
};

// The events of one call in each outcome, as a subscriber of all four events sees them.
TEST_F(InvocationTest, EachOutcomeRaisesItsEventsInOrderAndAtMostOneErrorWithTheMethod)
{
    // The server echoes the key, so a request for "key" is answered with the value "key".
    const std::string response = "trace: Hubrix method Load response {\"Value\":\"key\"}";
    // The recorder is given the hub's address and shows {url} in its place, so the expected lines
    // do not depend on the server's port.
    const std::string invoking = "info: Invoking Hubrix method Load at {url}";
    // Ends where the failure's own text begins. That text comes from the broken connection, so the
    // comparison below checks this line as a prefix only.
    const std::string attempting = "info: Attempting to restore Hubrix connection after first invocation of method "
                                   "Load failed at {url}: ";
    const std::string disposing = "info: Disposing current Hubrix connection";
    const std::string starting = "info: Starting new Hubrix connection at {url}";
    const std::string restored = "info: Hubrix connection restored, trying second attempt to invoke method Load at {url}";
    const std::string gaveUp = "info: Failed to restore Hubrix connection at {url}, rethrowing original exception";

    struct Case
    {
        const char* name;
        std::function<void(DevServer::Server&)> arrange;
        // "request" stands for the request's trace line, "attempting: " is followed by the failure's text.
        std::vector<std::string> events;
        int calls;
        bool succeeds;
    };
    // One set of switches serves all the cases: it arms the faults and counts the calls that reach
    // the server.
    auto& load = Operations().Switches("Load");
    // The call counts tell the cases apart. An error from the server is final after 1 call; a lost
    // connection leads to a second call only if reopening succeeds; and a failed second call is
    // not followed by a third.
    const Case cases[] = {
        {"success", [](DevServer::Server&) {}, {invoking, "request", response, "completed: Load"}, 1, true},
        {"server error while connected",
         [&](DevServer::Server&) { load.FailNext("no such key"); },
         {invoking, "request", "error: Load: Failed to invoke Hubrix method Load at {url} during 0 ms: no such key"},
         1,
         false},
        {"connection lost, restored, retried",
         [&](DevServer::Server&) { load.DropNext(); },
         {invoking, "request", attempting, disposing, starting, restored, "request", response, "completed: Load"},
         2,
         true},
        {"connection lost, reopening refused",
         [&](DevServer::Server& server)
         {
             // The client is already connected, so the refusal can only hit the reopening. The
             // caller then gets the refusal as the failure, not the lost connection that came
             // first.
             load.DropNext();
             server.Faults().RefuseNextHandshakes(1);
         },
         {invoking, "request", attempting, disposing, starting,
          "error: connection: Failed to establish Hubrix connection to URL {url}: The handshake was refused by the "
          "fault switch.",
          "error: Load: Failed to invoke Hubrix method Load at {url} during 0 ms: The handshake was refused by the "
          "fault switch."},
         1,
         false},
        {"retry fails",
         [&](DevServer::Server&)
         {
             // The first call uses up the drop and the second meets the failure. The reported
             // error is that of the second attempt.
             load.DropNext();
             load.FailNext("still no key");
         },
         {invoking, "request", attempting, disposing, starting, restored, "request",
          "error: Load: Failed to invoke Hubrix method Load at {url} during 0 ms: still no key"},
         2,
         false},
    };
    // The client's clock stands still, so that every duration reads 0 ms.
    deviceClock.emplace(std::make_shared<Platform::Engine::VirtualWallClock>(
        Platform::DateTime(2024, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc)));

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case with the refused handshake leaves the client disconnected, so the next case has
        // to connect again. This happens before the recorder exists and adds nothing to its lines.
        if (!client->Connected())
            Connect();
        // Starts the case with a count of zero. It has to come before arrange, which arms the
        // faults for this case.
        load.Reset();
        c.arrange(Server());
        EventRecorder events(*client, server.BaseUrl() + "hub");
        auto request = Request();
        // The task is pumped to its end and not awaited, so that a failed call can be inspected
        // like a successful one and does not throw out of the loop.
        auto call = client->Load(request);
        EXPECT_TRUE(Support::PumpUntil(loop, [&] { return call.IsCompleted(); }));
        EXPECT_EQ(call.IsCompletedSuccessfully(), c.succeeds) << MessageOf(call.Exception());

        std::vector<std::string> expected;
        for (const auto& line : c.events)
            expected.push_back(line == "request" ? RequestTrace(request) : line);
        // Fatal on purpose, because the loop below reads both lists with the same index.
        ASSERT_EQ(events.lines.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            if (expected[i] == attempting)
                EXPECT_EQ(events.lines[i].rfind(attempting, 0), 0u) << events.lines[i];
            else
                EXPECT_EQ(events.lines[i], expected[i]);
        }
        EXPECT_EQ(load.Calls(), c.calls);
        // A refused reopening also raises an error for the connection itself. Only those naming
        // Load are counted, and there must be one for a failed call and none for a call that
        // succeeded on its second try.
        auto loadErrors = std::count_if(events.errors.begin(), events.errors.end(),
                                        [](const ServerConnectionErrorEventArgs& e) { return e.Method() == "Load"; });
        EXPECT_EQ(loadErrors, c.succeeds ? 0 : 1);
    }
}

// There is no earlier address to reopen, so the attempt to restore fails at once and the caller
// gets the original failure back. In the refused handshake case above, the newer failure replaces
// it.
TEST_F(InvocationTest, ACallBeforeAnyConnectionFailsWithTheFirstFailureAfterOneTryToReconnect)
{
    EventRecorder events(*client, "");
    // The request is a temporary whose id the test does not keep, so the trace in lines[1] is left
    // out of the comparisons.
    auto failure = FailureOf(client->Load(Request()));
    EXPECT_EQ(MessageOf(failure), "No Hubrix hub connection available. Did you call Connect method?");
    // Five lines leave no room for a second request trace: the call is not tried again without a
    // connection.
    ASSERT_EQ(events.lines.size(), 5u);
    // The address is empty because the client has not yet been given one.
    EXPECT_EQ(events.lines[0], "info: Invoking Hubrix method Load at ");
    EXPECT_EQ(events.lines[2], "info: Attempting to restore Hubrix connection after first invocation of method Load "
                               "failed at : No Hubrix hub connection available. Did you call Connect method?");
    EXPECT_EQ(events.lines[3], "info: Failed to restore Hubrix connection at , rethrowing original exception");
    EXPECT_EQ(events.errors.size(), 1u);
}

TEST_F(InvocationTest, AnAbsentRequestSendsNoArgumentAndTheDurationCountsTheWholeCall)
{
    // Kept in a variable as well as handed to the client, so that the test can move the time while
    // the call is running.
    auto clock = std::make_shared<Platform::Engine::VirtualWallClock>(
        Platform::DateTime(2024, 5, 1, 12, 0, 0, Platform::DateTimeKind::Utc));
    deviceClock.emplace(clock);
    Connect();
    EventRecorder events(*client, server.BaseUrl() + "hub");
    // The call holds the lock from its request trace on: a second and a half pass there.
    auto advance = client->OnTrace().Subscribe(
        [&](const ServerConnectionTraceEventArgs& e)
        {
            // Both the request and the response raise a trace. Advancing on the request alone
            // gives 1500 ms; advancing on both would give 3000.
            if (!e.ContainsResponseDto())
                clock->Advance(Platform::TimeSpan::FromMilliseconds(1500));
        });
    auto answer = Await(client->Load(std::nullopt));
    advance.Dispose();
    // The handler's answer for an absent request, which shows that the client did not send an
    // empty record in its place.
    EXPECT_EQ(answer.Value, "none");
    EXPECT_EQ(Operations().Switches("Load").LastRequest(), std::nullopt);
    EXPECT_EQ(events.lines[1], "trace: Hubrix method Load receives empty request");
    ASSERT_EQ(events.completions.size(), 1u);
    EXPECT_EQ(events.completions[0].Duration(), Platform::TimeSpan::FromMilliseconds(1500));
    // The event's own message holds the real address, as it has not passed through the recorder's
    // replacement.
    EXPECT_EQ(events.completions[0].Message(),
              "Hubrix method Load at " + server.BaseUrl() + "hub has been invoked successfully during 1500 ms");
}

// A server that pings on (every 20 ms of real time) but never answers one call.
class StalledCallTest : public HubrixTest
{
protected:
    // Frequent pings keep the connection alive while the test's clock runs through a minute.
    // Otherwise the call could end through a lost connection and not through its own time limit.
    // It is static because the base class needs the options before this object exists.
    static DevServer::ServerOptions FastPings()
    {
        DevServer::ServerOptions options;
        options.KeepAliveInterval = std::chrono::milliseconds(20);
        return options;
    }
    StalledCallTest() : HubrixTest(FastPings()) {}
};

TEST_F(StalledCallTest, ACallTheServerNeverAnswersFailsAfterAMinuteOnceWithATimeOutAndIsNotSentAgain)
{
    Connect();
    auto& load = Operations().Switches("Load");
    // Holds back one answer only, so the second call with the same request is answered normally.
    load.StallNext();
    EventRecorder events(*client, server.BaseUrl() + "hub");
    // Measured on the loop's clock, which moves with the pumped frames, so the minute does not
    // have to pass in real time.
    const auto started = loop.Driver().RealtimeSinceStartup();
    LoadFromStorageRequest request;
    request.DeviceId = "device";
    request.Key = "key";
    auto call = client->Load(request);
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return call.IsCompleted(); }, 250));
    const auto waited = loop.Driver().RealtimeSinceStartup() - started;
    EXPECT_GE(waited, HubrixClient::InvocationTimeout);
    // The upper bound shows that the time limit ran once: a second attempt would take about twice
    // as long.
    EXPECT_LT(waited, HubrixClient::InvocationTimeout + Platform::TimeSpan::FromSeconds(1));
    EXPECT_NE(Platform::TryGetException<Platform::TimeoutException>(call.Exception()), nullptr)
        << MessageOf(call.Exception());
    // One error for the server-error policy; the live connection is kept and nothing is resent.
    ASSERT_EQ(events.errors.size(), 1u);
    EXPECT_EQ(events.errors[0].Method(), "Load");
    EXPECT_NE(Platform::TryGetException<Platform::TimeoutException>(events.errors[0].Exception()), nullptr);
    // The server has already received the call, so sending it again could carry out the operation
    // twice.
    EXPECT_EQ(load.Calls(), 1);
    EXPECT_TRUE(client->Connected());
    // The next call is answered (nothing is stored under the key).
    EXPECT_EQ(Await(client->Load(request)).Value, std::nullopt);
    EXPECT_EQ(load.Calls(), 2);
}

TEST_F(InvocationTest, WithoutInternetACallFailsBeforeTheLockAndLeavesTheConnectionAlone)
{
    Connect();
    EventRecorder events(*client, server.BaseUrl() + "hub");
    // Switched off only after connecting, so the connection still works and the call must fail on
    // the reachability check alone.
    reachability->reachable = false;
    auto failure = FailureOf(client->Load(Request()));
    EXPECT_NE(Platform::TryGetException<Platform::InvalidOperationException>(failure), nullptr);
    EXPECT_EQ(MessageOf(failure), "Internet is not reachable");
    // The call is stopped on the client's side, yet it still raises one error event like other
    // failures.
    EXPECT_EQ(Operations().Switches("Load").Calls(), 0);
    ASSERT_EQ(events.errors.size(), 1u);
    EXPECT_EQ(events.errors[0].Method(), "Load");
    EXPECT_TRUE(client->Connected());
}

// A reply that is not the operation's record fails the call with the reading error, reported
// once, and is never sent again (the connection is fine).
TEST_F(InvocationTest, BadRepliesFailTheCallWithTheReadingErrorWithoutARetry)
{
    struct Case
    {
        const char* name;
        const DevServer::OperationInfo* operation;
        // No value means that the server completes the call without a result. That differs from
        // the text "null", and both are tested.
        std::optional<std::string> reply;
        std::function<Platform::Task<>(HubrixClient&)> call;
    };
    // Turns tasks of different result types into one type, so the cases fit in one table. It
    // captures nothing, and the task is a parameter kept in the coroutine's frame, so nothing here
    // has to outlive the call.
    auto ignore = [](auto task) -> Platform::Task<> { (void)co_await task; };
    const Case cases[] = {
        {"a list where a record belongs", &Operations::IServerBalance::GetBalance.Info, "[1,2,3]",
         [ignore](HubrixClient& c) { return ignore(c.GetBalance()); }},
        {"a text where a number belongs", &Operations::IServerBalance::GetBalance.Info, R"({"diamonds":"many"})",
         [ignore](HubrixClient& c) { return ignore(c.GetBalance()); }},
        {"null", &Operations::IServerVoting::GetVotingData.Info, "null",
         [ignore](HubrixClient& c) { return ignore(c.GetVotingData()); }},
        {"no result", &Operations::IServerVoting::GetVotingData.Info, std::nullopt,
         [ignore](HubrixClient& c) { return ignore(c.GetVotingData()); }},
        {"a corrupt compressed value", &Operations::IServerInitialization::GetCompressedAllClothes.Info,
         R"({"compressedValue":"bm90IGd6aXA="})",
         [ignore](HubrixClient& c) { return ignore(c.GetCompressedAllClothes()); }},
    };
    Connect();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A copy for the handler to own, since the handler stays registered with the server after
        // this round of the loop.
        auto reply = c.reply;
        // Replaces the handler of the previous case when the operation is the same, as with the
        // two cases each for GetBalance and GetVotingData.
        Operations().ServeJson(*c.operation, [reply](DevServer::OperationCall&, const std::optional<std::string>&,
                                                    Platform::Text::JsonOptions) { return reply; });
        auto& seen = Operations().Switches(c.operation->HubMethod);
        // Those repeated operations share their switches, so without the reset the second case
        // would count 2 calls.
        seen.Reset();
        EventRecorder events(*client, server.BaseUrl() + "hub");
        auto failure = FailureOf(c.call(*client));
        ASSERT_TRUE(failure);
        // A HubException would mean that the server had reported the error. Here the server has
        // answered, and the failure arises while the client reads the reply.
        EXPECT_FALSE(Platform::TryGetException<Platform::Net::HubException>(failure)) << MessageOf(failure);
        EXPECT_EQ(seen.Calls(), 1);
        ASSERT_EQ(events.errors.size(), 1u);
        // Switches are looked up by HubMethod, while the error event carries the operation's Name.
        EXPECT_EQ(events.errors[0].Method(), std::string(c.operation->Name));
        EXPECT_TRUE(client->Connected());
    }
    // A result no caller reads may be absent.
    Operations().ServeJson(Operations::IServerChallenges::MarkChallengeViewed.Info,
                           [](DevServer::OperationCall&, const std::optional<std::string>&, Platform::Text::JsonOptions)
                           { return std::optional<std::string>("null"); });
    // The same "null" that fails GetVotingData above is accepted here and becomes an empty result.
    EXPECT_EQ(Await(client->MarkChallengeViewed(std::nullopt)), std::nullopt);
}

} // namespace
} // namespace ClientTests
