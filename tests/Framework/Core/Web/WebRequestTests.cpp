#include "Framework/Core/Web/WebRequest.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Core/Logger.h"
#include "Platform/Net/HttpServer.h"
#include "Support/Tasks/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

using Framework::Core::Web::WebRequest;

// A file host that moves its file: "/config.json" is there, "/moved" and "/moved-twice" redirect
// to it, "/around" redirects to itself.
class MovingFileHost final : public Platform::Net::IHttpServerHandler
{
public:
    void HandleRequest(Platform::Net::HttpServerRequest request,
                       std::function<void(Platform::Net::HttpServerResponse)> respond) override
    {
        Platform::Net::HttpServerResponse response;
        if (request.Path == "/config.json")
        {
            response.Body = R"({"Hours":12})";
        }
        else if (request.Path == "/moved" || request.Path == "/moved-twice" || request.Path == "/around")
        {
            response.StatusCode = request.Path == "/moved" ? 301 : 302;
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
    std::shared_ptr<Platform::Net::IServerWebSocketHandler> AcceptWebSocket(
        const Platform::Net::HttpServerRequest&, std::shared_ptr<Platform::Net::IServerWebSocket>) override
    {
        return nullptr;
    }
};

class WebRequestTest : public testing::Test
{
protected:
    WebRequestTest() { host.Start(); }
    ~WebRequestTest() override { host.Stop(); }

    std::string Address(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(host.Port()) + path;
    }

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

TEST_F(WebRequestTest, AFileBehindRedirectsIsRead)
{
    for (const char* path : {"/config.json", "/moved", "/moved-twice"})
    {
        SCOPED_TRACE(path);
        auto text = Get(path);
        ASSERT_TRUE(text.IsCompletedSuccessfully()) << Platform::DescribeException(text.Exception());
        EXPECT_EQ(text.Result(), R"({"Hours":12})");
    }
    auto around = Get("/around");
    ASSERT_TRUE(around.IsFaulted());
    auto* failure = Platform::TryGetException<Framework::Core::Web::WebRequestException>(around.Exception());
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(std::string(failure->what()).find("more than 32 redirects"), std::string::npos) << failure->what();
}

} // namespace
