// The REST request engine against the local server: what it sends, and where each failure ends
// (warning, error line, offline popup, the caller's failure), on virtual time.

#include "API/RestTestSupport.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Text/Json.h"
#include "Support/MarkerTokens.h"

namespace ServiceTests
{
namespace
{

namespace Json = Platform::Text::Json;
namespace Operations = DevServer::Operations;
namespace Models = Drapo::Shared::Models;
using Drapo::ApplicationLayer::API::ApiService;
using Framework::Core::Web::WebRequestException;
using Platform::Text::JsonOptions;

// Serves an operation with a fixed reply text (in the declared names, as REST sends it).
void Answer(DevServer::OperationTable& table, const DevServer::OperationInfo& operation,
            std::optional<std::string> reply)
{
    table.ServeJson(operation, [reply](auto&, const auto&, JsonOptions) { return reply; });
}

const WebRequestException* WebFailure(const std::exception_ptr& failure)
{
    return Platform::TryGetException<WebRequestException>(failure);
}

class ApiServiceTest : public RestTest
{
protected:
    std::string Full(const std::string& path) const { return Origin() + path; }
};

// Headers: no bearer for a blank token, "0" before a language, "Default" for English, a
// content type also on a GET; the route and the path are joined as they are.
TEST_F(ApiServiceTest, HeadersAndTheJoinedPath)
{
    Answer(Table(), Operations::IServerBalance::GetBalance.Info, "{}");
    auto& route = Route(Operations::IServerBalance::GetBalance.Info);
    auto get = [&] { Await(api->Get<Models::Balance::BalanceModel>("/api/Balance/GetBalance", "", "")); };

    get();
    auto sent = *route.LastRequest();
    EXPECT_FALSE(sent.Headers.Contains("Authorization"));
    EXPECT_EQ(sent.Headers.Get("Accept-Language"), "0");
    EXPECT_EQ(sent.Headers.Get("Content-Type"), "application/json");
    EXPECT_EQ(sent.Body, "");

    api->SetAuthorizationToken(" \t ");
    api->SetLanguage(Models::Common::Bidirectional::Language::En);
    get();
    EXPECT_FALSE(route.LastRequest()->Headers.Contains("Authorization"));
    EXPECT_EQ(route.LastRequest()->Headers.Get("Accept-Language"), "Default");

    api->SetAuthorizationToken("player-token");
    api->SetLanguage(Models::Common::Bidirectional::Language::Uk);
    get();
    EXPECT_EQ(route.LastRequest()->Headers.Get("Authorization"), "Bearer player-token");
    EXPECT_EQ(route.LastRequest()->Headers.Get("Accept-Language"), "Uk");

    // A route ending in a slash keeps its double slash: the server has no such path.
    auto slashed =
        std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>(server.BaseUrl());
    ApiService doubled(errorHandle, slashed, logger, reachability);
    auto failure = FailureOf(doubled.Get<Models::Balance::BalanceModel>("/api/Balance/GetBalance", "", ""));
    ASSERT_NE(WebFailure(failure), nullptr);
    EXPECT_EQ(WebFailure(failure)->ResponseCode(), 404);
    EXPECT_NE(log->Text().find("Failed to complete web request: GET " + server.BaseUrl() +
                               "/api/Balance/GetBalance"),
              std::string::npos);
}

// The access check: 401 and 403 are false, untouched (no line, no popup); a 500, a dead server
// or no network fail, with the popup.
TEST_F(ApiServiceTest, VerifyAccessTokenAnswersFalseFor401And403)
{
    Table().ServeJson(Operations::IServerAccount::VerifyAccess.Info,
                      [](auto&, const auto&, JsonOptions) { return std::nullopt; });
    auto& route = Route(Operations::IServerAccount::VerifyAccess.Info);
    EXPECT_TRUE(Await(rest->VerifyAccessToken()));
    for (int status : {401, 403})
    {
        route.AnswerNext(status);
        EXPECT_FALSE(Await(rest->VerifyAccessToken())) << status;
    }
    EXPECT_EQ(errorHandle->reloadPopups, 0);
    EXPECT_EQ(log->Lines(), std::vector<std::string>{});

    route.AnswerNext(500, 1, R"("broken")");
    auto failure = FailureOf(rest->VerifyAccessToken());
    ASSERT_NE(WebFailure(failure), nullptr);
    EXPECT_EQ(WebFailure(failure)->ResponseCode(), 500);
    EXPECT_EQ(errorHandle->reloadPopups, 1);

    reachability->reachable = false;
    failure = FailureOf(rest->VerifyAccessToken());
    EXPECT_NE(Platform::TryGetException<Platform::Net::NetworkException>(failure), nullptr);
    EXPECT_EQ(MessageOf(failure), "No network connection");
    EXPECT_EQ(errorHandle->reloadPopups, 2);

    // The flags only in the form that sets them: the same 403 through VerifyAccess is handled.
    reachability->reachable = true;
    log->Clear();
    route.AnswerNext(403);
    failure = FailureOf(rest->VerifyAccess());
    EXPECT_EQ(WebFailure(failure)->ResponseCode(), 403);
    EXPECT_EQ(errorHandle->reloadPopups, 3);
    EXPECT_EQ(log->Of("Warning").at(0),
              "📶 HTTP API: Failed to complete web request: GET " + Full("/api/account/verifyAccess"));
    EXPECT_EQ(log->Of("Error").at(0),
              "📶 HTTP API: Server API request failed on path: GET " + Full("/api/account/verifyAccess"));
}

// A retrying POST whose every send fails: 4 sends, 1 s apart on the frame clock, three attempt
// warnings, one error line and one popup. While the internet is unreachable its 4 attempts
// send nothing.
TEST_F(ApiServiceTest, ARetryingPostSendsFourTimesOneSecondApart)
{
    auto& route = Route(Operations::IServerAuthentication::RegisterUserAnonymously.Info);
    route.AnswerNext(500, 4, R"("down")");
    Models::Users::Requests::UserRegistrationRequest request;
    auto call = api->PostJsonWithAttempts<std::optional<Models::Users::Responses::UserRegistrationResult>>(
        "/api/users/register", request, false);
    ASSERT_TRUE(Support::PumpUntil(
        loop, [&] { return route.Requests() == 1; }, 1));
    const auto started = loop.Driver().RealtimeSinceStartup();
    // Frames of 1 ms: the sends' real latency, however loaded the machine, adds few virtual ms.
    ASSERT_TRUE(Support::PumpUntil(
        loop, [&] { return call.IsCompleted(); }, 1));
    const auto waited = loop.Driver().RealtimeSinceStartup() - started;
    EXPECT_GE(waited, Platform::TimeSpan::FromMilliseconds(3000));
    EXPECT_LT(waited, Platform::TimeSpan::FromMilliseconds(4000));
    EXPECT_EQ(route.Requests(), 4);
    EXPECT_EQ(WebFailure(call.Exception())->ResponseCode(), 500);
    EXPECT_EQ(errorHandle->reloadPopups, 1);
    const std::string full = Full("/api/users/register");
    std::vector<std::string> attempts;
    for (const auto& line : log->Of("Warning"))
        if (line.find("Number of attempts") != std::string::npos)
            attempts.push_back(line);
    EXPECT_EQ(attempts, (std::vector<std::string>{
                            "📶 HTTP API: Failed to POST " + full + "    Number of attempts: 1",
                            "📶 HTTP API: Failed to POST " + full + "    Number of attempts: 2",
                            "📶 HTTP API: Failed to POST " + full + "    Number of attempts: 3",
                        }));
    EXPECT_EQ(log->Of("Error"),
              std::vector<std::string>{"📶 HTTP API: Server API request failed on path: POST " + full});

    route.Reset();
    reachability->reachable = false;
    auto offline = api->PostJsonWithAttempts<std::optional<Models::Users::Responses::UserRegistrationResult>>(
        "/api/users/register", request, false);
    EXPECT_EQ(MessageOf(FailureOf(offline, 500)), "No network connection");
    EXPECT_EQ(route.Requests(), 0);
    EXPECT_EQ(errorHandle->reloadPopups, 2);
}

// A finished reply with another status than 200 shows the popup and fails with that status
// (rather than handing over an empty record), once: a retrying POST does not send it again.
TEST_F(ApiServiceTest, AReplyOfAnotherStatusShowsThePopupAndFailsOnce)
{
    Answer(Table(), Operations::IServerBalance::GetBalance.Info, "{}");
    Route(Operations::IServerBalance::GetBalance.Info).AnswerNext(204);
    auto failure = FailureOf(rest->GetBalance());
    ASSERT_NE(WebFailure(failure), nullptr);
    EXPECT_EQ(WebFailure(failure)->ResponseCode(), 204);
    EXPECT_EQ(errorHandle->reloadPopups, 1);
    EXPECT_EQ(log->Of("Error"), std::vector<std::string>{"HTTP/1.1 204 No Content"});

    auto& initialize = Route(Operations::IServerInitialization::InitializeClient.Info);
    initialize.AnswerNext(201, 1, "{}");
    failure = FailureOf(rest->InitializeClient(Models::Users::Requests::InitializationRequest()));
    EXPECT_EQ(WebFailure(failure)->ResponseCode(), 201);
    EXPECT_EQ(initialize.Requests(), 1);
    EXPECT_EQ(errorHandle->reloadPopups, 2);

    // An operation that reads no reply takes a 204 as done.
    Route(Operations::IServerAccount::DeleteAccount.Info).AnswerNext(204);
    Await(static_cast<Drapo::Shared::IServerAccount&>(*rest).DeleteAccount());
    EXPECT_EQ(errorHandle->reloadPopups, 2);
}

// Cancellation: a single send ends with its error line and no popup; a retrying send counts it
// as an attempt and goes on under the new source with the same correlation identifier.
TEST_F(ApiServiceTest, CancellingRunningTasksEndsSingleSendsButNotRetryingOnes)
{
    Answer(Table(), Operations::IServerInitialization::GetAllClothes.Info, R"({"Clothes":[]})");
    auto& clothes = Route(Operations::IServerInitialization::GetAllClothes.Info);
    clothes.SilenceNext();
    auto pending = rest->GetAllClothes();
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return clothes.Requests() == 1; }));
    rest->CancelRunningTasks();
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_TRUE(Platform::IsCancellation(pending.Exception()));
    EXPECT_EQ(errorHandle->reloadPopups, 0);
    EXPECT_EQ(log->Of("Error").at(0),
              "📶 HTTP API: Server API request failed on path: GET " + Full("/api/clothes"));
    // A call after it runs normally.
    Await(rest->GetAllClothes());

    Answer(Table(), Operations::IServerInitialization::InitializeClient.Info,
           Json::Serialize(Models::Compressed<Models::Users::Responses::InitializationResponse>(
               Json::Deserialize<Models::Users::Responses::InitializationResponse>("{}"))));
    auto& initialize = Route(Operations::IServerInitialization::InitializeClient.Info);
    initialize.SilenceNext();
    auto retrying = rest->InitializeClient(Models::Users::Requests::InitializationRequest());
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return initialize.Requests() == 1; }));
    const auto first = initialize.LastRequest()->Body;
    rest->CancelRunningTasks();
    EXPECT_FALSE(retrying.IsCompleted());
    EXPECT_NE(Await(retrying).Value(), nullptr);
    EXPECT_EQ(initialize.Requests(), 2);
    EXPECT_EQ(initialize.LastRequest()->Body, first);
    EXPECT_EQ(errorHandle->reloadPopups, 0);
    // Timing lines of the retried start-up request.
    EXPECT_NE(log->Text().find("Info: 📶 HTTP API: POST " + Full("/api/Initialization") + "    HTTP time: ⏱ "),
              std::string::npos);
    EXPECT_NE(log->Text().find("Parsing time: ⏱ "), std::string::npos);
    EXPECT_NE(log->Text().find("Failure time: ⏱ "), std::string::npos);
}

// A server that never answers: the 60 s time-out on the frame clock, the popup.
TEST_F(ApiServiceTest, ASilentServerTimesOutAfter60Seconds)
{
    Answer(Table(), Operations::IServerBalance::GetBalance.Info, "{}");
    Route(Operations::IServerBalance::GetBalance.Info).SilenceNext();
    auto call = rest->GetBalance();
    ASSERT_TRUE(Support::PumpUntil(
        loop, [&] { return Route(Operations::IServerBalance::GetBalance.Info).Requests() == 1; }));
    loop.Step(59'000);
    EXPECT_FALSE(call.IsCompleted());
    loop.Step(1'000);
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(WebFailure(call.Exception())->ResponseCode(), 0);
    EXPECT_EQ(MessageOf(call.Exception()), "Request timeout");
    EXPECT_EQ(errorHandle->reloadPopups, 1);
}

// Bad replies and refused addresses end in the failure path: a warning where a request failed,
// the error line, the popup, and the caller's failure.
TEST_F(ApiServiceTest, BadRepliesAndRefusedAddressesEndInTheFailurePath)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> reply;
        int status;
    };
    const Case cases[] = {
        {"a body that is not JSON", "not json", 0},
        {"a list where a record belongs", "[1,2]", 0},
        {"a truncated reply", R"({"Hash":"ab)", 0},
        {"no body for a record", std::nullopt, 0},
        {"null for a record", "null", 0},
        // Not followed: a redirect is a reply of another status.
        {"a redirect", "{}", 302},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        errorHandle->reloadPopups = 0;
        log->Clear();
        Answer(Table(), Operations::IServerInitialization::GetSkinTones.Info, c.reply);
        if (c.status)
            Route(Operations::IServerInitialization::GetSkinTones.Info).AnswerNext(c.status, 1, "{}");
        auto failure = FailureOf(rest->GetSkinTones());
        ASSERT_TRUE(failure);
        EXPECT_EQ(errorHandle->reloadPopups, 1);
        if (c.status)
            EXPECT_EQ(WebFailure(failure)->ResponseCode(), c.status);
        else
            EXPECT_NE(Platform::TryGetException<Platform::Text::JsonException>(failure), nullptr);
        EXPECT_EQ(log->Of("Error").size(), 1u);
    }

    // A route the URL policy refuses (plain http to another host): nothing goes out.
    auto remote = std::make_shared<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService>(
        "http://203.0.113.9:80");
    ApiService refused(errorHandle, remote, logger, reachability);
    errorHandle->reloadPopups = 0;
    auto failure = FailureOf(refused.Get<Models::Balance::BalanceModel>("/api/Balance/GetBalance", "", ""));
    ASSERT_NE(WebFailure(failure), nullptr);
    EXPECT_EQ(WebFailure(failure)->ResponseCode(), 0);
    EXPECT_EQ(errorHandle->reloadPopups, 1);

    // The prepared form checks no reachability: a PUT goes out and is answered.
    reachability->reachable = false;
    Answer(Table(), Operations::IServerUsers::UpdateUserName.Info, "{}");
    Await(rest->UpdateUserName(Models::Users::Requests::UpdateUserNameRequest()));
    EXPECT_EQ(Route(Operations::IServerUsers::UpdateUserName.Info).Requests(), 1);
    // A PUT whose reply is dropped still reads it as JSON (the local server answers this route
    // without a body, so the reply is forced).
    reachability->reachable = true;
    errorHandle->reloadPopups = 0;
    Route(Operations::IServerStorage::Save.Info).AnswerNext(200, 1, "not json");
    EXPECT_NE(Platform::TryGetException<Platform::Text::JsonException>(
                  FailureOf(rest->Save(Models::Storage::SaveToStorageRequest()))),
              nullptr);
    EXPECT_EQ(errorHandle->reloadPopups, 1);
}

// The token in the query of IsAccountDeleted reaches no log line and no error text, whether
// the server fails the call or cannot be reached.
TEST_F(ApiServiceTest, ATokenInAQueryReachesNoLogLineOrErrorText)
{
    const std::string marker = Support::MarkerToken("access");
    Models::Account::Requests::AccountDeletedRequest request;
    request.AccessToken = marker;
    Route(Operations::IServerAccount::IsAccountDeleted.Info).AnswerNext(500, 1, R"("no")");
    auto failed = FailureOf(rest->IsAccountDeleted(request));
    EXPECT_NE(Route(Operations::IServerAccount::IsAccountDeleted.Info).LastRequest()->Query.find(marker),
              std::string::npos);

    server.Server().Stop();
    auto dead = FailureOf(rest->IsAccountDeleted(request), 500);
    for (const auto& failure : {failed, dead})
    {
        ASSERT_TRUE(failure);
        EXPECT_FALSE(Support::ContainsMarker(Platform::DescribeException(failure), marker));
        EXPECT_FALSE(Support::ContainsMarker(WebFailure(failure)->Error(), marker));
    }
    EXPECT_FALSE(Support::ContainsMarker(log->Text(), marker)) << log->Text();
    EXPECT_EQ(errorHandle->reloadPopups, 2);
}

// After Dispose every operation fails as cancelled before it sends.
TEST_F(ApiServiceTest, AfterDisposeNothingIsSent)
{
    api->Dispose();
    auto failure = FailureOf(rest->GetBalance());
    EXPECT_TRUE(Platform::IsCancellation(failure));
    EXPECT_EQ(Route(Operations::IServerBalance::GetBalance.Info).Requests(), 0);
    EXPECT_EQ(errorHandle->reloadPopups, 0);
}

TEST(ApiServiceQuery, CreateQueryParameterWritesTheMembersThatAreNotNull)
{
    Models::Rewards::Requests::ViewedChallengesRequest request;
    request.Take = 10;
    const auto id = request.CorrelationId.ToString();
    EXPECT_EQ(ApiService::CreateQueryParameter(&request), "&Take=10&CorrelationId=" + id);
    Models::Storage::LoadFromStorageRequest load;
    load.Key = "a b&c";
    EXPECT_EQ(ApiService::CreateQueryParameter(&load),
              "&Key=a%20b%26c&CorrelationId=" + load.CorrelationId.ToString());
    EXPECT_EQ(ApiService::CreateQueryParameter<Models::Storage::LoadFromStorageRequest>(nullptr), "");
}

} // namespace
} // namespace ServiceTests
