/*
 * Runs the HTTP client against servers inside the test process, reached over loopback, and checks
 * what arrives, what comes back and how an exchange ends. A fixture route echoes the request it
 * saw as text, so the reply body shows the method, query, body and chosen headers as received.
 * Redirect tests add routes of their own, and one counts arrivals to show that a refused hop sent
 * nothing. For time-outs, cancellation and destruction a server holds requests unanswered, and
 * tests that end a request in flight first wait for it to arrive.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "HubMethodTable.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HttpServer.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "RestRouteTable.h"
#include "Support/MarkerTokens.h"
#include "Support/Net/LogCapture.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

using namespace Platform;
using namespace Platform::Net;

namespace
{

// A server that reads requests and never answers them: the client's deadline and cancel must
// end the exchange on their own.
class SilentHandler final : public IHttpServerHandler
{
public:
    // Atomic because tests poll it while the server is running; the held callbacks are guarded by
    // the mutex instead.
    std::atomic<int> requests{0};
    std::mutex mutex;
    std::vector<std::function<void(HttpServerResponse)>> held;

    void HandleRequest(HttpServerRequest, std::function<void(HttpServerResponse)> respond) override
    {
        // Counted before the callback is stored, so a count seen by a test means the request
        // arrived, not that its callback is already in the list.
        ++requests;
        std::lock_guard lock(mutex);
        held.push_back(std::move(respond));
    }
    std::shared_ptr<IServerWebSocketHandler> AcceptWebSocket(const HttpServerRequest&,
                                                             std::shared_ptr<IServerWebSocket>) override
    {
        // The tests using this handler open no WebSocket.
        return nullptr;
    }
};

class HttpClientTest : public testing::Test
{
protected:
    // Members are destroyed in reverse order, so the client goes first, while the server and the
    // loop still exist. Keep this order.
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    HttpClient client;

    HttpClientTest()
    {
        // Echoes what the route saw, so a test can check what went over the wire.
        for (const char* verb : {"GET", "POST", "PUT", "PATCH", "DELETE", "PURGE"})
            server.Server().Routes().Add(verb, "/api/test/echo", [](const DevServer::RestRequest& request) {
                // The three parts are always joined by single spaces, even when empty: a GET with
                // neither query nor body reads "GET" and two spaces, which expectations below rely
                // on.
                std::string seen = request.Method + " " + request.Query + " " + request.Body;
                if (auto probe = request.Headers.Get("X-Probe"))
                    seen += " probe=" + *probe;
                // Only the header's presence is noted, not its value, which is enough to see
                // whether credentials were passed on.
                if (request.Headers.Contains("Authorization"))
                    seen += " authorized";
                return DevServer::RestResponse::Json("\"" + seen + "\"");
            });
    }

    // Waits for the reply on the fixture's loop; a failed exchange surfaces here as an exception,
    // which the EXPECT_THROW checks depend on.
    HttpResponse Send(HttpRequest request) { return Support::Await(loop, client.SendAsync(std::move(request))); }

    std::string Address(const std::string& path) { return server.Url("http", "127.0.0.1", path); }
};

TEST_F(HttpClientTest, SendsAnyVerbWithHeadersAndBodyAndReadsTheReply)
{
    // Must stay within the verbs the fixture registers, or the request would not reach the echo
    // route.
    for (const char* verb : {"GET", "POST", "PUT", "PATCH", "DELETE", "PURGE"})
    {
        SCOPED_TRACE(verb);
        HttpRequest request;
        request.Method = verb;
        request.Url = Address("/api/test/echo?take=2");
        request.Headers.Add("X-Probe", "1");
        request.Body = "payload";
        auto response = Send(request);
        EXPECT_EQ(response.StatusCode, 200);
        EXPECT_EQ(response.ReasonPhrase, "OK");
        // Asked for in lower case, since header field names match regardless of case.
        EXPECT_EQ(response.Headers.Get("content-type"), "application/json; charset=utf-8");
        // For PURGE this is "PURGE take=2 payload probe=1" inside quotes: the query arrives
        // without its question mark.
        EXPECT_EQ(response.Body, "\"" + std::string(verb) + " take=2 payload probe=1\"");
    }
    // The IPv4-mapped spelling of the server's loopback address is this machine too: the
    // resolved endpoint passes the plain-connection filter.
    HttpRequest mapped;
    mapped.Url = server.Url("http", "[::ffff:127.0.0.1]", "/api/test/echo?take=3");
    // No method was set, so GET is the default, and the empty body leaves the space at the end.
    EXPECT_EQ(Send(mapped).Body, "\"GET take=3 \"");

    // A status of 400 or more is a reply, not a failure.
    HttpRequest missing;
    missing.Url = Address("/api/nothing-here");
    auto response = Send(missing);
    EXPECT_EQ(response.StatusCode, 404);
    EXPECT_EQ(response.ReasonPhrase, "Not Found");
    EXPECT_FALSE(response.IsSuccessStatusCode());
}

TEST_F(HttpClientTest, FollowsRedirectsOnlyWhenAskedAndChecksEveryHop)
{
    auto& routes = server.Server().Routes();
    auto redirect = [](int status, std::string location) {
        // Status and location are captured by value because the handler is called long after this
        // factory has returned.
        return [status, location](const DevServer::RestRequest&) {
            auto response = DevServer::RestResponse::Status(status);
            response.Headers.Add("Location", location);
            return response;
        };
    };
    routes.Add("POST", "/api/test/see-other", redirect(303, "/api/test/echo?after=303"));
    // A relative location: resolved against /api/test/temporary it replaces the last segment and
    // gives /api/test/echo.
    routes.Add("POST", "/api/test/temporary", redirect(307, "echo?after=307"));
    routes.Add("GET", "/api/test/away", redirect(302, "http://game.example.com/api"));
    routes.Add("GET", "/api/test/other-host", redirect(302, server.Url("http", "localhost", "/api/test/echo")));
    routes.Add("GET", "/api/test/loop", redirect(302, "/api/test/loop"));

    HttpRequest request;
    request.Method = "POST";
    request.Url = Address("/api/test/see-other");
    request.Body = "form";
    // Without FollowRedirects the redirect itself is the reply.
    EXPECT_EQ(Send(request).StatusCode, 303);

    request.FollowRedirects = true;
    auto seeOther = Send(request);
    // A 303 turns the POST into a GET and drops the body, so nothing follows the query but the
    // space.
    EXPECT_EQ(seeOther.Body, "\"GET after=303 \"");
    // The response carries the address of the last hop, not the one first asked for.
    EXPECT_EQ(seeOther.Url, Address("/api/test/echo?after=303"));

    request.Url = Address("/api/test/temporary");
    // A 307 repeats the request unchanged, with its method and body.
    EXPECT_EQ(Send(request).Body, "\"POST after=307 form\"");

    // The policy holds at every hop: a plain redirect off loopback is refused.
    request = {};
    request.FollowRedirects = true;
    request.Url = Address("/api/test/away");
    auto away = client.SendAsync(request);
    try
    {
        Support::Await(loop, away);
        FAIL();
    }
    catch (const NetworkException& e)
    {
        EXPECT_EQ(e.Error(), NetworkError::RefusedByPolicy);
    }

    // Credentials stay with the origin they were given for.
    request.Url = Address("/api/test/other-host");
    request.Headers.Add("Authorization", "Bearer abc");
    // The echo ran but has no "authorized" at its end: the header was dropped when the origin
    // changed. The two spaces are the empty query and body.
    EXPECT_EQ(Send(request).Body, "\"GET  \"");

    request.Url = Address("/api/test/loop");
    // The route redirects to itself, so only this limit ends the exchange, and it ends as a
    // failure rather than as the last 302.
    request.MaxRedirects = 3;
    EXPECT_THROW(Send(request), NetworkException);
}

// A remote host must not steer the client to this machine. The names below reach the test's
// own server through fixed addresses, as a remote host's names would reach it.
TEST_F(HttpClientTest, ARedirectFromARemoteHostToThisMachineIsRefusedBeforeAnythingIsSent)
{
    // Counts requests that reach the target route. It must stay at zero until the permitted cases
    // at the end.
    std::atomic<int> reached{0};
    auto& routes = server.Server().Routes();
    routes.Add("GET", "/api/test/local-service", [&](const DevServer::RestRequest&) {
        ++reached;
        return DevServer::RestResponse::Json("\"local\"");
    });
    auto redirect = [&](const std::string& path, std::string location) {
        routes.Add("GET", path, [location](const DevServer::RestRequest&) {
            auto response = DevServer::RestResponse::Status(302);
            response.Headers.Add("Location", location);
            return response;
        });
    };
    const std::string target = "/api/test/local-service";
    redirect("/api/test/to-address", server.Url("http", "127.0.0.1", target));
    redirect("/api/test/to-ipv6", server.Url("http", "[::1]", target));
    redirect("/api/test/to-localhost", server.Url("http", "localhost", target));
    // This name looks like neither loopback nor an address, so it can be refused only by looking
    // at what it resolves to.
    redirect("/api/test/to-a-local-name", server.Url("http", "service.internal.test", target));

    HttpClientOptions options;
    // Plain connections to remote hosts are allowed here, so the refusals below cannot come from
    // that rule; they must come from the step from a remote host to this machine.
    options.Policy = UrlPolicy::AllowingInsecureRemoteHosts();
    options.FixedAddresses = {{"game.remote.test", "127.0.0.1"}, {"service.internal.test", "127.0.0.1"}};
    HttpClient remoteClient(options);
    for (const char* path : {"/api/test/to-address", "/api/test/to-ipv6", "/api/test/to-localhost",
                             "/api/test/to-a-local-name"})
    {
        SCOPED_TRACE(path);
        HttpRequest request;
        request.FollowRedirects = true;
        request.Url = server.Url("http", "game.remote.test", path);
        try
        {
            Support::Await(loop, remoteClient.SendAsync(request));
            // ADD_FAILURE does not leave the test, so the remaining paths are still tried.
            ADD_FAILURE() << "the redirect was followed";
        }
        catch (const NetworkException& e)
        {
            EXPECT_EQ(e.Error(), NetworkError::RefusedByPolicy) << e.what();
        }
    }
    EXPECT_EQ(reached.load(), 0);

    // A loopback origin may still redirect on this machine, and the remote name itself answers.
    HttpRequest local;
    local.FollowRedirects = true;
    // The same redirect that was refused above is followed here, because the first request already
    // went to a loopback address.
    local.Url = Address("/api/test/to-localhost");
    EXPECT_EQ(Send(local).Body, "\"local\"");
    HttpRequest direct;
    direct.Url = server.Url("http", "game.remote.test", target);
    EXPECT_EQ(Support::Await(loop, remoteClient.SendAsync(direct)).Body, "\"local\"");
    // One arrival from the local redirect and one from the direct request.
    EXPECT_EQ(reached.load(), 2);
}

TEST_F(HttpClientTest, TimeOutAndCancellationEndAnUnansweredRequest)
{
    auto handler = std::make_shared<SilentHandler>();
    HttpServer silent({}, handler);
    silent.Start();
    // The port is read after Start, once the server is listening.
    std::string url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/slow";

    HttpRequest request;
    request.Url = url;
    request.Timeout = TimeSpan::FromMilliseconds(200);
    auto timedOut = client.SendAsync(request);
    EXPECT_THROW(Support::Await(loop, timedOut), TimeoutException);

    // Cancelling by token ends the task inside the Cancel call.
    request.Timeout = TimeSpan::FromSeconds(60);
    CancellationTokenSource source;
    auto cancelled = client.SendAsync(request, source.Token());
    // The timed-out request was the first, so a count of two means this one has arrived and the
    // cancel below meets an exchange in progress.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return handler->requests.load() == 2; }));
    EXPECT_FALSE(cancelled.IsCompleted());
    source.Cancel();
    // No frame is pumped after Cancel, so the task must already have ended by the time that call
    // returned.
    EXPECT_TRUE(cancelled.IsCanceled());

    // So does a token already cancelled, before anything is sent.
    auto early = client.SendAsync(request, source.Token());
    EXPECT_TRUE(early.IsCanceled());
    // Gives a request sent by mistake some frames to arrive before the count is checked.
    Support::PumpFrames(loop, 5);
    EXPECT_EQ(handler->requests.load(), 2);
    silent.Stop();
}

TEST_F(HttpClientTest, FailureTextsHoldNoQueryBodyOrAuthorization)
{
    // One marker stands in the query, the body and the Authorization header, so finding it in a
    // text shows that one of them leaked.
    auto marker = Support::MarkerToken();
    Support::LogCapture logs;
    std::vector<std::string> texts;
    auto collect = [&](HttpRequest request) {
        request.Headers.Add("Authorization", "Bearer " + marker);
        request.Body = marker;
        request.Timeout = TimeSpan::FromSeconds(5);
        try
        {
            Send(request);
            // The address holds the marker, so an exchange that unexpectedly succeeds fails the
            // marker check below.
            texts.push_back("no failure for " + request.Url);
        }
        catch (const std::exception& e)
        {
            // The type name goes in front so that the checks can tell which kind of failure it
            // was.
            texts.push_back(ExceptionTypeName(e) + ": " + e.what());
        }
    };

    // A refused connection: the port of a server that just stopped.
    uint16_t closedPort;
    {
        HttpServer stopped({}, std::make_shared<SilentHandler>());
        stopped.Start();
        closedPort = stopped.Port();
    }
    HttpRequest refused;
    refused.Url = "http://127.0.0.1:" + std::to_string(closedPort) + "/api/login?key=" + marker;
    collect(refused);
    HttpRequest offLoopback;
    // Plain HTTP off loopback: the fixture's client refuses it by policy.
    offLoopback.Url = "http://game.example.com/api/login?key=" + marker;
    collect(offLoopback);
    HttpRequest badHost;
    // The .invalid domain is reserved and never resolves. Using https keeps the plain-connection
    // rule out of the way, so the failure comes from the name lookup.
    badHost.Url = "https://no-such-host.invalid/api?key=" + marker;
    collect(badHost);

    // An assertion, because the lines below index the list.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].find("NetworkException"), std::string::npos) << texts[0];
    // The path may appear in a failure text; the query behind it may not.
    EXPECT_NE(texts[0].find("/api/login"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("URL policy"), std::string::npos) << texts[1];
    for (const auto& text : texts)
        EXPECT_FALSE(Support::ContainsMarker(text, marker)) << text;
    EXPECT_FALSE(Support::ContainsMarker(logs.Text(), marker)) << logs.Text();
}

TEST_F(HttpClientTest, RefusesHeaderFieldsThatCouldSplitTheRequest)
{
    HttpRequest request;
    request.Url = Address("/api/test/echo");
    // Sent as it is, the line break would end this field and make the rest a header of its own.
    request.Headers.Add("X-Probe", "1\r\nX-Injected: 2");
    EXPECT_THROW(Send(request), ArgumentException);
    // Replaces the whole list, so the space in the name is the only thing left to refuse; clearing
    // it below isolates the method in the same way.
    request.Headers = {{"Bad Name", "1"}};
    EXPECT_THROW(Send(request), ArgumentException);
    request.Headers = {};
    request.Method = "GET /x HTTP/1.1\r\n";
    EXPECT_THROW(Send(request), ArgumentException);
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWhatItRuns)
{
    auto handler = std::make_shared<SilentHandler>();
    HttpServer silent({}, handler);
    silent.Start();
    auto owned = std::make_unique<HttpClient>();
    HttpRequest request;
    request.Url = "http://127.0.0.1:" + std::to_string(silent.Port()) + "/slow";
    auto pending = owned->SendAsync(request);
    // Destroying the client must meet a request the server already holds, not one still waiting to
    // be sent.
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return handler->requests.load() == 1; }));
    owned.reset();
    // Checked without pumping a frame: the destructor itself ends the task, and the task stays
    // readable after its client is gone.
    EXPECT_TRUE(pending.IsCanceled());
    silent.Stop();
}

} // namespace
