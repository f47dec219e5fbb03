/*
 * Calls the dev server's operations through a real hub connection and compares what comes back
 * with state set or read directly on the server object in the same process. A test first opens the
 * hub, with or without a player token, then sends method names with optional JSON text and gets
 * JSON text or a hub error back. The calls are asynchronous, so each wait goes through Await with
 * the fixture's frame loop. Clock, handlers, switches and upload counter are reached through the
 * server object, so a test can change behaviour between two calls on one open connection.
 */
#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "LookImageUpload.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "ServerClock.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/RealTimeServerHub.h"
#include "Support/Net/TestDevServer.h"

namespace
{

using Json = nlohmann::json;
namespace Operations = DevServer::Operations;

// Members are destroyed in reverse order, so the hub goes first, while the server and the loop it
// was used with still exist. Keep it declared last.
class OperationTableTest : public testing::Test
{
protected:
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    std::unique_ptr<Platform::Net::HubConnection> hub;

    // Must run before Invoke or ServerError, since hub is null until then. A second call replaces
    // the earlier connection, which is how a test moves from no player to a signed-in one. Without
    // a token the provider returns nullopt.
    void Open(std::optional<std::string> token = std::nullopt)
    {
        auto options = Support::RealTimeServerHubOptions(server.HubUrl(), [token] { return token; });
        hub = std::make_unique<Platform::Net::HubConnection>(std::move(options));
        Support::Await(loop, hub->StartAsync());
    }
    std::optional<std::string> Invoke(const std::string& method, std::optional<std::string> argument = std::nullopt)
    {
        return Support::Await(loop, hub->InvokeAsync(method, std::move(argument)));
    }
    // Turns a hub error into its text so it can be compared in one line. A call that succeeds
    // yields "(answered)", which makes the comparison fail with a readable value; other exception
    // types pass through to the test.
    std::string ServerError(const std::string& method, std::optional<std::string> argument = std::nullopt)
    {
        try
        {
            Invoke(method, std::move(argument));
        }
        catch (const Platform::Net::HubException& e)
        {
            return e.Message();
        }
        return "(answered)";
    }
};

TEST_F(OperationTableTest, EveryOperationHasAnEntryAndTheUnservedOnesSaySo)
{
    std::set<std::string_view> names;
    for (const auto* info : Operations::All)
        names.insert(info->Name);
    // 85 operations, two of them named DeleteAccount.
    EXPECT_EQ(Operations::All.size(), 85u);
    EXPECT_EQ(names.size(), 84u);

    Open("player");
    EXPECT_EQ(ServerError("ClaimHolidayGift"), "not served by the local server yet: ClaimHolidayGift");

    // The stateless operations answer in the hub's dialect.
    auto& clock = server.Server().Clock();
    clock.SetSkew(Platform::TimeSpan::FromHours(2));
    clock.FastForward(Platform::TimeSpan::FromDays(1));
    auto now = Platform::DateTimeOffset::FromUnixTimeMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    auto served = Platform::Text::Json::Deserialize<Drapo::Shared::Models::Users::Responses::UtcTimeResponse>(
                      Invoke("GetUtcTime").value())
                      .UtcTime;
    // Skew and fast-forward add up: 2 h + 24 h = 26 h, or 93600 seconds. The 30 seconds of
    // tolerance cover the time between reading the local clock and the server's answer.
    EXPECT_NEAR((served - now).TotalSeconds(), 26 * 3600, 30);
    EXPECT_EQ(Json::parse(Invoke("GetNetworkInformation").value())["ipAddress"], "127.0.0.1");
    auto looks = Json::parse(Invoke("GetLooksMetadata").value());
    // The {0} comes back unfilled; the answer is a format, not a finished address.
    EXPECT_EQ(looks["lookIconImageFormat"], server.BaseUrl() + "content/looks/{0}.png");
    EXPECT_EQ(Json::parse(Invoke("GetLastHardUpdateDateTime").value())["lastHardUpdateDateTime"],
              "2024-01-01T00:00:00+00:00");
}

TEST_F(OperationTableTest, ARepeatedCorrelationIdGetsTheFirstAnswerAndSwitchesActOnTheNextCalls)
{
    // The handler captures the pointer by value, so it and the test share one counter.
    auto handled = std::make_shared<int>(0);
    server.Server().Operations().Serve(Operations::IServerVoting::Vote,
                                       [handled](DevServer::OperationCall&, const auto&)
                                       {
                                           ++*handled;
                                           return Platform::Text::Json::Deserialize<
                                               Drapo::Shared::Models::Events::PostVotingEvents>("{}");
                                       });
    Open();
    const std::string first = R"({"correlationId":"11111111-2222-4333-8444-555555555555"})";
    const std::string second = R"({"correlationId":"66666666-2222-4333-8444-555555555555"})";
    auto answer = Invoke("Vote", first);
    // The same correlation id returns the first answer without running the handler again, so the
    // count stays at 1 until the second id arrives.
    EXPECT_EQ(Invoke("Vote", first), answer);
    EXPECT_EQ(*handled, 1);
    Invoke("Vote", second);
    EXPECT_EQ(*handled, 2);

    auto& vote = server.Server().Operations().Switches("Vote");
    vote.FailNext("try later", 2);
    // The second id has already been answered, yet the switch still fails it: an armed failure
    // comes before the remembered answer. After two failures the next call is answered again.
    EXPECT_EQ(ServerError("Vote", second), "try later");
    EXPECT_EQ(ServerError("Vote", second), "try later");
    EXPECT_EQ(Invoke("Vote", second), answer);
    // Repeated and failed calls count too: three votes before the switch was armed, two failures
    // and one answer make 6.
    EXPECT_EQ(vote.Calls(), 6);
    EXPECT_EQ(vote.LastRequest(), second);
}

TEST_F(OperationTableTest, TheUploadIsForAPlayerAndItsLengthIsBoundedBeforeAnythingIsHeld)
{
    Open();
    Platform::AsyncChannel<std::string> chunks;
    // Nothing is ever written to the channel, nor is it completed, so the refusal has to come
    // without waiting for a chunk.
    auto refused = hub->InvokeWithStreamAsync("UploadLookImageWithChannel", R"({"length":10})", chunks.Reader());
    EXPECT_THROW(Support::Await(loop, refused), Platform::Net::HubException);

    // The argument is evaluated before Open replaces the hub, so the account is created over the
    // connection without a token and its access token opens the next one.
    Open(Json::parse(Invoke("CreateNewAccount", "{}").value())["accessToken"].get<std::string>());
    // One length just below the range and one just above the maximum; both ends must be refused
    // from the declared length alone, as no chunk is sent.
    for (int length : {-1, static_cast<int>(DevServer::MaxLookImageBytes) + 1})
    {
        Platform::AsyncChannel<std::string> stream;
        auto call = hub->InvokeWithStreamAsync("UploadLookImageWithChannel",
                                               R"({"length":)" + std::to_string(length) + "}", stream.Reader());
        try
        {
            Support::Await(loop, call);
            ADD_FAILURE() << length;
        }
        catch (const Platform::Net::HubException& e)
        {
            EXPECT_NE(std::string(e.Message()).find("is outside 0 to 5242880 bytes"), std::string::npos);
        }
    }
    EXPECT_EQ(server.Server().Uploads().Uploads(), 0);
}

} // namespace
