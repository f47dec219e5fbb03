/*
 * Drives one client through successful calls, an unserved call, a dropped call and a refused
 * handshake, with two recognisable tokens in play. Event messages, exception texts and log lines
 * gather in one list and traces in another. Both lists are searched for the tokens only after the
 * client is gone. The log capture has to exist before the server and the client, and each fault
 * has to be set before the call it should hit.
 */
#include "ClientTestSupport.h"
#include "FaultSwitches.h"
#include "Operations.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/LogCapture.h"

namespace ClientTests
{
namespace
{

using namespace Drapo::Client;
namespace Operations = DevServer::Operations;
namespace Models = Drapo::Shared::Models;

// An access token and a sign-in token go through connecting, reconnecting, requests, replies,
// failures and traces: no log line (the client's, the hub connection's, the local server's) and
// no event or error text holds either, and the traces show the token members replaced.
TEST(SecretsTest, TokensReachNoLogLineNoEventTextAndTracesShowThemReplaced)
{
    Support::LogCapture log; // before the server and the client, so it sees all their lines
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    auto locator = Support::Fakes::FakeSharedServiceLocator::ForHubClients();
    auto client = std::make_unique<HubrixClient>(locator);
    // Marker tokens can be found again inside longer text by ContainsMarker, which the checks at
    // the end rely on.
    const std::string access = Support::MarkerToken("access");
    const std::string firebase = Support::MarkerToken("firebase");

    auto& operations = server.Server().Operations();
    // The reply itself carries the access token, so incoming messages are covered as well as
    // outgoing ones.
    operations.Serve(Operations::IServerAuthentication::LoginViaFirebase,
                     [access](DevServer::OperationCall&, const auto&)
                     {
                         Models::Users::Responses::AccessTokenResponse response;
                         response.AccessToken = access;
                         return response;
                     });
    operations.Serve(Operations::IServerAccount::SaveProgressToFirebase,
                     [](DevServer::OperationCall& call, const auto&)
                     {
                         call.RequirePlayer();
                         return Models::Account::Responses::SaveProgressToFirebaseResponse{};
                     });

    std::vector<std::string> texts;
    // Kept apart from the other texts because traces must also show the replacement, not merely
    // lack the tokens.
    std::vector<std::string> traces;
    auto info = client->OnInformation().Subscribe([&](const auto& e) { texts.push_back(e.Message()); });
    auto errors = client->OnError().Subscribe(
        [&](const ServerConnectionErrorEventArgs& e)
        {
            texts.push_back(e.Message());
            texts.push_back(MessageOf(e.Exception()));
        });
    auto traced = client->OnTrace().Subscribe([&](const ServerConnectionTraceEventArgs& e) { traces.push_back(e.Message()); });
    // Pumps frames until the task ends and does not rethrow. A failure's text joins the searched
    // texts, so steps that are expected to fail do not stop the run.
    auto run = [&](auto task)
    {
        EXPECT_TRUE(Support::PumpUntil(loop, [&] { return task.IsCompleted(); }));
        if (task.Exception())
            texts.push_back(MessageOf(task.Exception()));
    };

    run(client->SetAccessToken(access));
    run(client->Connect(server.BaseUrl()));
    Models::Account::Requests::FirebaseTokenRequest save;
    save.FirebaseToken = firebase;
    run(client->SaveProgressToFirebase(save));
    Models::Users::Requests::FirebaseLinkRequest link;
    link.Token = firebase;
    run(client->LinkFirebaseCredentials(link)); // not served: a server error
    Models::Doomsday::AccessTokenValidationFailure failure;
    failure.AccessToken = access;
    operations.Switches("RegisterAccessTokenValidationFailure").DropNext(); // lost, reconnected, sent again
    run(client->RegisterAccessTokenValidationFailure(failure));
    run(client->LoginViaFirebase(Models::Users::Requests::FirebaseLoginRequest{}));
    // Set before the token change, because that call opens a connection again and is the one to be
    // refused.
    server.Server().Faults().RefuseNextHandshakes(1);
    run(client->SetAccessToken(access)); // opening refused
    run(client->Reconnect());
    // Shows that the explicit reconnect recovered from the refused opening.
    EXPECT_TRUE(client->Connected());
    // The client goes before the log is read, so that lines written while it closes are searched
    // too.
    client.reset();
    Support::PumpFrames(loop, 2);

    // Minimum counts keep the searches below from passing merely because nothing was recorded.
    EXPECT_GE(traces.size(), 6u);
    bool replaced = false;
    for (const auto& trace : traces)
    {
        EXPECT_FALSE(Support::ContainsMarker(trace, access)) << trace;
        EXPECT_FALSE(Support::ContainsMarker(trace, firebase)) << trace;
        // The quotes belong to the search: the replacement has to stand as a whole JSON string
        // value. One such trace is enough.
        replaced = replaced || trace.find("\"***\"") != std::string::npos;
    }
    EXPECT_TRUE(replaced);
    auto lines = log.Lines();
    texts.insert(texts.end(), lines.begin(), lines.end());
    EXPECT_GT(lines.size(), 5u);
    for (const auto& text : texts)
    {
        EXPECT_FALSE(Support::ContainsMarker(text, access)) << text;
        EXPECT_FALSE(Support::ContainsMarker(text, firebase)) << text;
    }
}

} // namespace
} // namespace ClientTests
