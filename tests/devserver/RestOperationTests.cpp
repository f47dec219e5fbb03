// The operation table over REST: each entry at its verb and route, the request read from its
// body or its query, the reply in the shape the REST client reads, and the route switches.

#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Text/Json.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>

namespace
{

namespace Json = Platform::Text::Json;
namespace Operations = DevServer::Operations;
namespace Models = Drapo::Shared::Models;
using Platform::Text::JsonOptions;

class RestOperationTest : public testing::Test
{
protected:
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    Platform::Net::HttpClient http;

    DevServer::OperationTable& Table() { return server.Server().Operations(); }

    Platform::Net::HttpResponse Send(const std::string& method, const std::string& target,
                                     std::string body = {}, std::string contentType = "application/json")
    {
        Platform::Net::HttpRequest request;
        request.Method = method;
        request.Url = server.BaseUrl() + target.substr(1);
        request.Body = std::move(body);
        request.Headers.Set("Content-Type", std::move(contentType));
        return Support::Await(loop, http.SendAsync(std::move(request)));
    }

    // Serves the operation with a handler that keeps the request as the table read it, written
    // back in the declared names without its correlation identifier, which a request drawn from
    // a query draws afresh ("none" for no request).
    template <typename Q, typename R>
    std::shared_ptr<std::string> Record(const DevServer::Operation<Q, R>& operation, R reply = {})
    {
        auto seen = std::make_shared<std::string>();
        Table().Serve(operation,
                      [seen, reply](DevServer::OperationCall&, const std::optional<Q>& request)
                      {
                          if constexpr (std::is_same_v<Q, DevServer::NoRecord>)
                              *seen = request ? "{}" : "none";
                          else
                          {
                              *seen = request ? Json::Serialize(*request) : "none";
                              if (auto at = seen->find(",\"CorrelationId\""); at != std::string::npos)
                                  *seen = seen->substr(0, at) + "}";
                          }
                          return reply;
                      });
        return seen;
    }
};

// Query values arrive in their text forms (percent-encoded on the wire) and are read into the
// request's members; a value its member cannot take is a 400.
TEST_F(RestOperationTest, QueriesAreReadIntoTheirRequests)
{
    auto challenges = Record(Operations::IServerChallenges::GetAllChallenges,
                             Json::Deserialize<Models::Rewards::Responses::AllChallengesResponse>("{}"));
    auto viewed = Record(Operations::IServerChallenges::GetViewedChallenges);
    auto details = Record(Operations::IServerUsers::GetFullUserDetails,
                          Json::Deserialize<Models::Users::Responses::FullUserDetailsResponse>("{}"));
    auto load = Record(Operations::IServerStorage::Load);

    struct Case
    {
        std::string target;
        std::shared_ptr<std::string> seen;
        std::string request;
    };
    const Case cases[] = {
        {"/api/challenges/all?loadTutorial=False&deviceType=Android&deviceTypes=iOS%2C%20Android", challenges,
         R"({"LoadTutorial":false,"DeviceType":3,"DeviceTypes":3})"},
        {"/api/challenges/viewedChallenges?take=10&skip=", viewed, R"({"Skip":null,"Take":10})"},
        // No query: the player's own profile.
        {"/api/users/details", details, R"({"ProfileId":null})"},
        {"/api/storage?deviceId=d%26v&key=a%20b", load, R"({"DeviceId":"d&v","Key":"a b"})"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.target);
        c.seen->clear();
        EXPECT_EQ(Send("GET", c.target).StatusCode, 200);
        EXPECT_EQ(*c.seen, c.request);
    }

    for (std::string bad : {"/api/challenges/viewedChallenges?take=ten",
                            "/api/challenges/all?loadTutorial=maybe", "/api/challenges/all?deviceType=Phone"})
    {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Send("GET", bad).StatusCode, 400);
    }
}

// Bodies are read with the declared names; the requests an operation does not take, and the
// empty forms, are ignored; the replies take the shapes the REST client reads.
TEST_F(RestOperationTest, BodiesAreReadAndRepliesTakeTheirRestShapes)
{
    Models::Rewards::Responses::ViewedChallengesResponse viewedReply;
    viewedReply.Viewed.Edit().push_back(
        Json::Deserialize<Models::Rewards::Responses::UserChallengeResponse>(R"({"Challenge":{"Id":4}})"));
    Record(Operations::IServerChallenges::GetViewedChallenges, viewedReply);
    Models::Users::Responses::UtcTimeResponse time;
    time.UtcTime = Platform::DateTimeOffset(2025, 3, 4, 5, 6, 7, Platform::TimeSpan());
    Record(Operations::IServerTime::GetUtcTime, time);
    Models::Events::DrapoEvents events = Json::Deserialize<Models::Events::DrapoEvents>(
        R"({"BalanceUpdates":[{"From":1,"To":5,"Currency":1}]})");
    auto holiday = Record(Operations::IServerHolidayGifts::ClaimHolidayGift, events);
    auto vote =
        Record(Operations::IServerVoting::Vote, Json::Deserialize<Models::Events::PostVotingEvents>("{}"));
    auto collect = Record(Operations::IServerAnalytics::CollectEvents);
    Models::Users::Responses::InitializationResponse initialization =
        Json::Deserialize<Models::Users::Responses::InitializationResponse>("{}");
    Record(Operations::IServerInitialization::InitializeClient,
           Models::Compressed<Models::Users::Responses::InitializationResponse>(initialization));
    auto claim = Record(Operations::IServerDailyGifts::ClaimDailyGift,
                        Json::Deserialize<Models::Events::ClaimDailyGiftResponse>("{}"));

    auto viewed = Send("GET", "/api/challenges/viewedChallenges?take=1&skip=0");
    EXPECT_EQ(viewed.Body.front(), '[');
    EXPECT_EQ(
        Json::Serialize(
            Json::Deserialize<std::vector<Models::Rewards::Responses::UserChallengeResponse>>(viewed.Body)),
        Json::Serialize(*viewedReply.Viewed));
    EXPECT_EQ(Send("GET", "/api/System/UtcTime").Body, "\"2025-03-04T05:06:07+00:00\"");

    auto balances = Send("POST", "/api/HolidayGifts/ClaimHolidayGift", "{}");
    EXPECT_EQ(balances.Body, Json::Serialize(events.BalanceUpdates));
    EXPECT_EQ(*holiday, "none");

    EXPECT_EQ(Send("POST", "/api/voting/vote", R"({"ChallengeId":7})").StatusCode, 200);
    EXPECT_NE(vote->find("\"ChallengeId\":7"), std::string::npos) << *vote;
    EXPECT_EQ(Send("POST", "/api/voting/vote", "null").StatusCode, 200);
    EXPECT_EQ(*vote, "none");
    EXPECT_EQ(Send("POST", "/api/voting/vote", "[1,2]").StatusCode, 400);

    // No result: no body.
    auto collected = Send("POST", "/api/analytics/collect", R"({"Events":[]})");
    EXPECT_EQ(collected.StatusCode, 200);
    EXPECT_EQ(collected.Body, "");
    // Plain where the hub sends a compressed value.
    auto initialized = Send("POST", "/api/Initialization", "{}");
    EXPECT_EQ(initialized.Body, Json::Serialize(initialization));
    EXPECT_EQ(Send("POST", "/api/Rewards/dailyGift", "", "application/x-www-form-urlencoded").StatusCode,
              200);
    EXPECT_EQ(*claim, "none");
}

// Statuses: a server error is a 500 with its text, a call without a player a 401, an operation
// not served a 501; the token endpoint refuses the device-id grant. Route switches answer with a
// status, hold the answer or never answer, and keep what arrived.
TEST_F(RestOperationTest, StatusesAndRouteSwitches)
{
    Table().Serve(Operations::IServerBalance::GetBalance,
                  [](DevServer::OperationCall& call, const auto&)
                  {
                      call.RequirePlayer();
                      return Json::Deserialize<Models::Balance::BalanceModel>("{}");
                  });
    Table().Serve(Operations::IServerVoting::GetVotingData,
                  [](DevServer::OperationCall&, const auto&) -> Models::Rewards::Responses::GetVotingResponse
                  { throw DevServer::HubError("voting is closed"); });

    EXPECT_EQ(Send("GET", "/api/Balance/GetBalance").StatusCode, 401);
    auto closed = Send("GET", "/api/voting/votingPairs");
    EXPECT_EQ(closed.StatusCode, 500);
    EXPECT_EQ(closed.Body, "\"voting is closed\"");
    EXPECT_EQ(Send("GET", "/api/Popups/Metadata").StatusCode, 501);

    auto token = Send("POST", "/connect/token", "grant_type=password&username=d&password=d",
                      "application/x-www-form-urlencoded");
    EXPECT_EQ(token.StatusCode, 400);
    EXPECT_NE(token.Body.find("unsupported_grant_type"), std::string::npos);
    auto& tokenRoute = Table().RouteSwitches(Operations::IServerAuthentication::LoginAnonymously.Info);
    EXPECT_EQ(tokenRoute.LastRequest()->Body, "grant_type=password&username=d&password=d");

    auto& route = Table().RouteSwitches(Operations::IServerTime::GetUtcTime.Info);
    route.AnswerNext(204);
    auto empty = Send("GET", "/api/System/UtcTime");
    EXPECT_EQ(empty.StatusCode, 204);
    EXPECT_EQ(empty.Body, "");
    route.AnswerNext(403, 1, R"("forbidden")");
    EXPECT_EQ(Send("GET", "/api/System/UtcTime").StatusCode, 403);
    EXPECT_EQ(Send("GET", "/api/System/UtcTime").StatusCode, 200);

    route.SilenceNext();
    Platform::Net::HttpRequest silent;
    silent.Url = server.BaseUrl() + "api/System/UtcTime?marker=1";
    silent.Timeout = Platform::TimeSpan::FromMilliseconds(300);
    EXPECT_THROW(Support::Await(loop, http.SendAsync(silent)), Platform::TimeoutException);

    route.SetDelay(std::chrono::milliseconds(200));
    auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Send("GET", "/api/System/UtcTime").StatusCode, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));

    EXPECT_EQ(route.Requests(), 5);
    EXPECT_EQ(route.LastRequest()->Method, "GET");
    route.Reset();
    EXPECT_EQ(route.Requests(), 0);
    EXPECT_FALSE(route.LastRequest());
}

} // namespace
