/*
 * Sends requests to an HTTP server running in the test process and checks how each one ends: with
 * a reply, with a status failure, with a failure that has no reply, or cancelled. The server's
 * handler chooses its answer by the path alone, and for the echo also by the query. Replies travel
 * in real time while time-outs count the frame loop's time, so waiting for a reply means
 * alternating short sleeps with loop steps. The tests cover two forms of request: one reports a
 * redirect as its result, the other follows it to the file.
 */
#include "Framework/Core/Web/WebRequest.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Logger.h"
#include "Platform/Net/HttpServer.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Support/Tasks/FrameLoop.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace
{

using Framework::Core::Web::WebRequest;

// A file host that moves its file: "/config.json" is there, "/moved" and "/moved-twice" redirect
// to it, "/around" redirects to itself. "/echo" answers with the status its query names and a
// body that tells the verb, the headers and the body it received; "/silent" never answers;
// "/large" answers 64 KiB.
class MovingFileHost final : public Platform::Net::IHttpServerHandler
{
public:
    void HandleRequest(Platform::Net::HttpServerRequest request,
                       std::function<void(Platform::Net::HttpServerResponse)> respond) override
    {
        Platform::Net::HttpServerResponse response;
        if (request.Path == "/echo")
        {
            // The query is the bare number: "/echo?404" answers 404, and without a query the
            // status is 200.
            response.StatusCode = request.Query.empty() ? 200 : std::stoi(request.Query);
            // A 204 reply has no body in HTTP, so none is set.
            if (response.StatusCode != 204)
                response.Body = request.Method + "|" + request.Headers.Get("X-Player").value_or("-") + "|" +
                                request.Headers.Get("Content-Type").value_or("-") + "|" + request.Body;
        }
        else if (request.Path == "/silent")
        {
            // Returns without calling respond, which leaves the request open until the client
            // gives up by time-out or cancellation.
            return;
        }
        else if (request.Path == "/large")
        {
            // 65,536 bytes, far over the 1024 that the size test allows.
            response.Body.assign(64 * 1024, 'x');
        }
        else if (request.Path == "/config.json")
        {
            response.Body = R"({"Hours":12})";
        }
        else if (request.Path == "/moved" || request.Path == "/moved-twice" || request.Path == "/around")
        {
            // The two codes put both kinds of redirect on one chain: "/moved-twice" answers 302 to
            // "/moved", which answers 301 to the file.
            response.StatusCode = request.Path == "/moved" ? 301 : 302;
            // The targets are bare paths, so a client that follows them has to resolve them
            // against the address it asked.
            response.Headers.Add("Location", request.Path == "/moved-twice" ? "/moved"
                                             : request.Path == "/around"    ? "/around"
                                                                            : "/config.json");
        }
        else
        {
            response.StatusCode = 404;
        }
        respond(std::move(response));
    }
    std::shared_ptr<Platform::Net::IServerWebSocketHandler>
    AcceptWebSocket(const Platform::Net::HttpServerRequest&,
                    std::shared_ptr<Platform::Net::IServerWebSocket>) override
    {
        return nullptr;
    }
};

class WebRequestTest : public testing::Test
{
protected:
    WebRequestTest() { host.Start(); }
    ~WebRequestTest() override { host.Stop(); }

    // Asks the running host for its port, so it is of use only after Start.
    std::string Address(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(host.Port()) + path;
    }

    // Returns the task even when the ten seconds run out, so a caller has to check that it
    // completed before reading the result.
    Platform::Task<std::string> Get(const std::string& path)
    {
        auto task = WebRequest::Get(Address(path));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step();
        }
        return task;
    }

    Support::FrameLoop loop;
    Platform::Net::HttpServer host{{}, std::make_shared<MovingFileHost>()};
};

// The send form: the verb, header fields and body as given; any reply below 400 completes it,
// redirects included (not followed); 400 and more fail with the status, the reply's text kept
// out of the message.
TEST_F(WebRequestTest, SendCarriesItsRequestAndFailsFromStatus400)
{
    // Waits like Get but returns the whole reply. The verb defaults to PATCH, and each request
    // carries the same headers and body, so the echoed text is the same for every status that has
    // a body.
    auto send = [&](const std::string& path, std::string method = "PATCH")
    {
        WebRequest::Request request;
        request.Method = std::move(method);
        request.Url = Address(path);
        request.Headers.Set("X-Player", "p1");
        request.Headers.Set("Content-Type", "application/json");
        request.Body = R"({"A":1})";
        auto task = WebRequest::Send(std::move(request));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            loop.Step();
        }
        return task;
    };
    auto sent = send("/echo");
    ASSERT_TRUE(sent.IsCompletedSuccessfully()) << Platform::DescribeException(sent.Exception());
    EXPECT_EQ(sent.Result().ResponseCode, 200);
    // The echo joins verb, X-Player, Content-Type and body with bars, so one comparison covers all
    // that was sent.
    EXPECT_EQ(sent.Result().Text, R"(PATCH|p1|application/json|{"A":1})");
    EXPECT_EQ(send("/echo?204").Result().StatusLine, "HTTP/1.1 204 No Content");
    EXPECT_EQ(send("/moved", "GET").Result().ResponseCode, 301);

    for (int status : {400, 401, 403, 404, 500})
    {
        auto failed = send("/echo?" + std::to_string(status));
        auto* failure =
            Platform::TryGetException<Framework::Core::Web::WebRequestException>(failed.Exception());
        // Null means that the task failed with another type or not at all; stopping here keeps the
        // lines below from following a null pointer.
        ASSERT_NE(failure, nullptr) << status;
        EXPECT_EQ(failure->ResponseCode(), status);
        EXPECT_EQ(failure->Text(), R"(PATCH|p1|application/json|{"A":1})");
        // rfind from position 0 returns 0 only when the text starts with the given status line.
        EXPECT_EQ(failure->Error().rfind("HTTP/1.1 " + std::to_string(status), 0), 0u);
        // The echoed body holds a brace, so a message without one does not contain the reply's
        // text.
        EXPECT_EQ(std::string(failure->what()).find("{"), std::string::npos);
    }
}

// Failures without a reply carry code 0: the time-out on the frame clock, a reply over the bound,
// an address the URL policy refuses; the caller's cancellation ends it as cancelled.
TEST_F(WebRequestTest, SendEndsByItsTimeOutOnTheFrameClockAndByItsToken)
{
    // Gives null for any other kind of exception, hence the checks for null before each use.
    auto failureOf = [](const Platform::Task<WebRequest::Response>& task)
    { return Platform::TryGetException<Framework::Core::Web::WebRequestException>(task.Exception()); };

    WebRequest::Request silent;
    silent.Url = Address("/silent?token=marker");
    silent.Timeout = Platform::TimeSpan::FromSeconds(60);
    // Passed without a move because the same request is sent again below.
    auto timedOut = WebRequest::Send(silent);
    // Steps count milliseconds: 59,000 and 500 make 59.5 s, still short of the limit, and the last
    // 500 reach the 60 s exactly.
    loop.Step(59'000);
    // Real time in which a reply could arrive, so the request is shown to be pending for want of
    // one.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    loop.Step(500);
    EXPECT_FALSE(timedOut.IsCompleted());
    loop.Step(500);
    ASSERT_TRUE(timedOut.IsCompleted());
    ASSERT_NE(failureOf(timedOut), nullptr);
    EXPECT_EQ(failureOf(timedOut)->ResponseCode(), 0);
    EXPECT_EQ(failureOf(timedOut)->Error(), "Request timeout");

    Platform::CancellationTokenSource cancel;
    auto cancelled = WebRequest::Send(silent, cancel.Token());
    loop.Step();
    cancel.Cancel();
    // No step lies between Cancel and this check, so the cancellation has to complete the task by
    // itself.
    ASSERT_TRUE(cancelled.IsCompleted());
    EXPECT_NE(Platform::TryGetException<Platform::OperationCanceledException>(cancelled.Exception()),
              nullptr);

    WebRequest::Request large;
    large.Url = Address("/large");
    large.MaxResponseBytes = 1024;
    auto tooLarge = WebRequest::Send(large);
    ASSERT_TRUE(loop.RunUntil(
        [&]
        {
            // The loop's frames cost no real time, so this sleep gives the socket time to deliver
            // the reply.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return tooLarge.IsCompleted();
        }));
    ASSERT_NE(failureOf(tooLarge), nullptr);
    EXPECT_EQ(failureOf(tooLarge)->ResponseCode(), 0);

    WebRequest::Request remote;
    // The .invalid ending is reserved and names no real host. The marker in the query lets the
    // last check see whether the error text repeats the address's query.
    remote.Url = "http://example.invalid/api?token=marker";
    auto refused = WebRequest::Send(remote);
    ASSERT_TRUE(loop.RunUntil([&] { return refused.IsCompleted(); }));
    ASSERT_NE(failureOf(refused), nullptr);
    EXPECT_EQ(failureOf(refused)->ResponseCode(), 0);
    EXPECT_EQ(failureOf(refused)->Error().find("marker"), std::string::npos);
}

TEST_F(WebRequestTest, AFileBehindRedirectsIsRead)
{
    // These take none, one and two redirects to reach the same file, and the text read must not
    // differ.
    for (const char* path : {"/config.json", "/moved", "/moved-twice"})
    {
        SCOPED_TRACE(path);
        auto text = Get(path);
        ASSERT_TRUE(text.IsCompletedSuccessfully()) << Platform::DescribeException(text.Exception());
        EXPECT_EQ(text.Result(), R"({"Hours":12})");
    }
    // Redirects to itself without end, so only the limit on redirects can finish it. The task must
    // fail with that reason before Get's own deadline passes.
    auto around = Get("/around");
    ASSERT_TRUE(around.IsFaulted());
    auto* failure = Platform::TryGetException<Framework::Core::Web::WebRequestException>(around.Exception());
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(std::string(failure->what()).find("more than 32 redirects"), std::string::npos)
        << failure->what();
}

} // namespace
