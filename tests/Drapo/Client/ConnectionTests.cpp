/*
 * Checks how the client opens, replaces, loses and restores its connection, and what happens to
 * calls meanwhile. The tests steer the in-process server through fault switches, which refuse
 * handshakes or stall, fail or drop a single call, and then compare the client's state, its
 * recorded events and what the server saw. Time is virtual and moves only as frames are pumped, so
 * the frame length passed to a pump decides how precisely a moment can be measured. Faults have to
 * be armed before the call or retry they are meant to hit.
 */
#include "ClientTestSupport.h"
#include "FaultSwitches.h"
#include "Operations.h"
#include "Platform/Net/HubException.h"
#include "Platform/Net/NetworkException.h"

namespace ClientTests
{
namespace
{

using namespace Drapo::Client;
namespace Operations = DevServer::Operations;
using Drapo::Shared::Models::Common::Bidirectional::Language;
using Drapo::Shared::Models::Users::Responses::NetworkInformationModel;

class ConnectionTest : public HubrixTest
{
protected:
    // TEST_F constructs the fixture without arguments, which the default allows; a derived fixture
    // can pass server options of its own.
    explicit ConnectionTest(DevServer::ServerOptions options = {}) : HubrixTest(std::move(options)) {}

    // What the server saw on the connection of each call of "GetNetworkInformation": the
    // "Accept-Language" header and the bearer token.
    struct Seen
    {
        std::optional<std::string> language;
        std::optional<std::string> token;
    };
    // Shared with the server's handler, which holds its own reference, so the list stays valid
    // whichever of the two goes first.
    std::shared_ptr<std::vector<Seen>> seen = std::make_shared<std::vector<Seen>>();

    void RecordConnections()
    {
        Operations().Serve(Operations::INetwork::GetNetworkInformation,
                           [seen = seen](DevServer::OperationCall& call, const std::optional<DevServer::NoRecord>&)
                           {
                               seen->push_back({call.Headers().Get("Accept-Language"), call.AccessToken()});
                               return NetworkInformationModel{};
                           });
    }
    Seen Ask()
    {
        (void)Await(client->GetNetworkInformation());
        // The awaited call has made the handler append an entry, so back() is the one for this
        // call. That holds only after RecordConnections; with the list empty, back() would be
        // undefined.
        return seen->back();
    }
};

TEST_F(ConnectionTest, TheHubAddressIsHubResolvedAgainstTheBaseAddressAndTheBaseUrlIsItsAuthority)
{
    struct Case
    {
        const char* path;
        const char* hubPath;
    };
    // Relative resolution replaces whatever follows the last slash of the base: "/api" plus "hub"
    // gives "/hub", while "/api/" plus "hub" gives "/api/hub".
    for (const Case& c : {Case{"", "/hub"}, Case{"api", "/hub"}, Case{"api/", "/api/hub"}})
    {
        SCOPED_TRACE(c.path);
        Connect(c.path);
        EXPECT_EQ(client->Url()->Path(), c.hubPath);
        EXPECT_EQ(client->Url()->Scheme(), "http");
        // The path is dropped here, so even the "api/" case, whose hub is "/api/hub", reports the
        // bare server address.
        EXPECT_EQ(client->BaseUrl(), server.BaseUrl());
    }
    // Without a path at all the base address still ends in "/", so both transports store the
    // token under one key.
    Await(client->Connect("http://127.0.0.1:" + std::to_string(server.Port())));
    EXPECT_EQ(client->BaseUrl(), server.BaseUrl());
    EXPECT_TRUE(client->Connected());
}

TEST_F(ConnectionTest, LanguageAndTokenTravelWithEveryNewConnectionWhichEveryChangeOpens)
{
    RecordConnections();
    Connect();
    Seen first = Ask();
    EXPECT_EQ(first.language, "Default");
    EXPECT_EQ(first.token, std::nullopt);

    // Subscribed after the first Connect, so the counts below cover only the replacements.
    EventRecorder events(*client, server.BaseUrl() + "hub");
    Await(client->SetLanguage(Language::Fr));
    Await(client->SetAccessToken("token-1"));
    EXPECT_EQ(client->AccessToken(), "token-1");
    Seen second = Ask();
    EXPECT_EQ(second.language, "Fr");
    EXPECT_EQ(second.token, "token-1");

    // The same values again still replace the connection.
    Await(client->SetLanguage(Language::Fr));
    Await(client->SetAccessToken("token-1"));
    auto starts = std::count(events.lines.begin(), events.lines.end(), "info: Starting new Hubrix connection at {url}");
    auto disposals = std::count(events.lines.begin(), events.lines.end(), "info: Disposing current Hubrix connection");
    // Two changes and two repeats of the same values make four replacements, each with one
    // disposal and one start.
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(disposals, 4);

    // English is sent as "Default"; a connection the platform reopens after a drop reads the
    // token in force anew.
    Await(client->SetLanguage(Language::En));
    Await(client->SetAccessToken("token-2"));
    // The drop is armed on a method that is not recorded, so the next entry in `seen` comes from
    // Ask alone.
    Operations().Switches("GetUtcTime").DropNext();
    (void)Await(client->GetUtcTime());
    Seen third = Ask();
    EXPECT_EQ(third.language, "Default");
    EXPECT_EQ(third.token, "token-2");
}

class SilentServerTest : public ConnectionTest
{
protected:
    // A server that never pings, so that nothing arrives unless the client asks.
    static DevServer::ServerOptions Silent()
    {
        // The test on this fixture pumps a little over two minutes of virtual time, far less than
        // either hour.
        DevServer::ServerOptions options;
        options.KeepAliveInterval = std::chrono::hours(1);
        options.ClientTimeout = std::chrono::hours(1);
        return options;
    }
    SilentServerTest() : ConnectionTest(Silent()) {}
};

// The expected course in virtual time: a loss after about 60 s, a first retry within 2 s of it, a
// second 10 to 12 s after the first, then 60 s without another attempt.
TEST_F(SilentServerTest, ASilentMinuteIsALossRetriedAtOnceAndAfterTenSecondsThenGivenUp)
{
    Connect();
    auto& faults = Server().Faults();
    // One refusal for each expected retry. The pending count falls by one per attempt, which is
    // how the test sees that a retry has reached the server.
    faults.RefuseNextHandshakes(2);
    Platform::TimeSpan connectedAt = loop.Driver().RealtimeSinceStartup();

    // Steps of 250 ms cross the silent minute quickly; the bounds below leave room for that
    // coarseness.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return !client->Connected(); }, 250));
    Platform::TimeSpan lostAfter = loop.Driver().RealtimeSinceStartup() - connectedAt;
    EXPECT_GE(lostAfter, Platform::TimeSpan::FromSeconds(59.5));
    EXPECT_LE(lostAfter, Platform::TimeSpan::FromSeconds(61));
    // The first retry goes out at once (small frames while real sockets work, so that a slow
    // machine does not turn a few real milliseconds into seconds of virtual time)...
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return faults.PendingRefusals() == 1; }, 10));
    Platform::TimeSpan firstRetry = loop.Driver().RealtimeSinceStartup();
    // Subtracting both values leaves the time from the loss to the first retry.
    EXPECT_LE(firstRetry - connectedAt - lostAfter, Platform::TimeSpan::FromSeconds(2));
    // ...the second ten seconds later...
    Support::PumpFrames(loop, 90, 100);
    // 90 frames of 100 ms make 9 s, just short of the ten, so the second refusal must still be
    // unused.
    EXPECT_EQ(faults.PendingRefusals(), 1);
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return faults.PendingRefusals() == 0; }, 10));
    Platform::TimeSpan secondRetry = loop.Driver().RealtimeSinceStartup() - firstRetry;
    EXPECT_GE(secondRetry, Platform::TimeSpan::FromSeconds(10));
    EXPECT_LE(secondRetry, Platform::TimeSpan::FromSeconds(12));
    // ...and then none: the connection stays down until it is replaced.
    faults.RefuseNextHandshakes(1);
    // 60 frames of 1 s would give a third retry ample time to use up the newly armed refusal; it
    // stays pending.
    Support::PumpFrames(loop, 60, 1000);
    EXPECT_EQ(faults.PendingRefusals(), 1);
    EXPECT_FALSE(client->Connected());
    faults.Reset();
    // The reset before this removes the unused refusal, which would otherwise hit this handshake.
    EXPECT_TRUE(Await(client->Reconnect()));
}

TEST_F(ConnectionTest, VerifyAccessTokenIsFalseOnlyForTheTwoRefusalsInAnyLetterCase)
{
    Operations().Serve(Operations::IServerAccount::VerifyAccess,
                       [](DevServer::OperationCall&, const std::optional<DevServer::NoRecord>&)
                       { return DevServer::NoRecord{}; });
    Connect();
    EventRecorder events(*client, server.BaseUrl() + "hub");
    EXPECT_TRUE(Await(client->VerifyAccessToken()));

    struct Case
    {
        std::string serverText;
        std::optional<bool> answer; // none: the failure reaches the caller
    };
    // "unauthorized" counts anywhere in the text, but the longer refusal has to be there in full:
    // its first half alone, in the fourth case, reaches the caller as a failure.
    const Case cases[] = {
        {"unauthorized", false},
        {"The player is UnAuthorized here", false},
        {"AUTHORIZATION INFORMATION IS NOT CORRECT OR ACCOUNT IS NO LONGER ALLOWED TO LOGIN.", false},
        {"Authorization information is not correct", std::nullopt},
        {"forbidden", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.serverText);
        // Cleared for each case, so that the size check below counts one call's errors.
        events.errors.clear();
        Operations().Switches("VerifyAccess").FailNext(c.serverText);
        auto verify = client->VerifyAccessToken();
        if (c.answer)
        {
            EXPECT_EQ(Await(verify), *c.answer);
        }
        else
        {
            auto failure = FailureOf(verify);
            ASSERT_NE(Platform::TryGetException<Platform::Net::HubException>(failure), nullptr);
            EXPECT_EQ(MessageOf(failure), c.serverText);
        }
        // The refusal is an ordinary failed call, reported before the answer.
        ASSERT_EQ(events.errors.size(), 1u);
        EXPECT_EQ(events.errors[0].Method(), "VerifyAccess");
        EXPECT_TRUE(client->Connected());
    }
}

TEST_F(ConnectionTest, CancelRunningTasksCancelsACallThatWaitsForTheLock)
{
    Connect();
    Operations().Switches("GetUtcTime").StallNext();
    // The stalled call holds the lock, so the second one never gets as far as the server, as its
    // zero call count shows.
    auto stalled = client->GetUtcTime();
    auto waiting = client->GetBalance();
    Support::PumpFrames(loop, 5);
    EXPECT_FALSE(stalled.IsCompleted());
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_EQ(Operations().Switches("GetBalance").Calls(), 0);

    client->CancelRunningTasks();
    // Both the call already sent and the one still queued must end as cancellations, not as
    // ordinary failures.
    EXPECT_TRUE(Platform::IsCancellation(FailureOf(stalled)));
    EXPECT_TRUE(Platform::IsCancellation(FailureOf(waiting)));
    EXPECT_EQ(Operations().Switches("GetBalance").Calls(), 0);
    // Later calls run on the fresh source.
    (void)Await(client->GetUtcTime());
    EXPECT_TRUE(client->Connected());
}

TEST_F(ConnectionTest, AFailedConnectKeepsItsAddressForReconnect)
{
    // Before any Connect there is no address.
    EXPECT_THROW(client->BaseUrl(), Platform::InvalidOperationException);
    EXPECT_EQ(MessageOf(FailureOf(client->Reconnect())), "Base URL is not specified. Did you connect first?");

    // Created after the failed Reconnect so that only the refused Connect is recorded. The address
    // is built from the server because the client has none yet.
    EventRecorder events(*client, server.BaseUrl() + "hub");
    Server().Faults().RefuseNextHandshakes(1);
    auto failure = FailureOf(client->Connect(server.BaseUrl()));
    ASSERT_NE(Platform::TryGetException<Platform::Net::HubException>(failure), nullptr);
    EXPECT_FALSE(client->Connected());
    ASSERT_EQ(events.errors.size(), 1u);
    // No method means that the connection itself failed, which the recorder writes as
    // "connection".
    EXPECT_EQ(events.errors[0].Method(), std::nullopt);
    EXPECT_EQ(events.lines.back(), "error: connection: Failed to establish Hubrix connection to URL {url}: The "
                                   "handshake was refused by the fault switch.");

    // The address was stored although the handshake failed, so Reconnect needs no argument.
    EXPECT_EQ(client->BaseUrl(), server.BaseUrl());
    EXPECT_TRUE(Await(client->Reconnect()));
    EXPECT_TRUE(client->Connected());
}

} // namespace
} // namespace ClientTests
