#include "Platform/Net/HttpClient.h"
#include "Platform/Net/HubProtocol.h"
#include "Platform/Net/WebSocketClient.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

// What an abusive client can do to the local server, and what it must not achieve: hold more
// memory than the server's budget, wedge its accept loop, or hold up every other client.
namespace
{

using namespace Platform;
using namespace Platform::Net;

const std::string RS(1, HubProtocol::RecordSeparator);

struct RawHub
{
    WebSocketClient socket;
    std::string received;
    bool closed = false;
};

TEST(DevServerAbuseTest, SixLargeUnfinishedRecordsStayWithinTheBudgetAndOthersAreStillServed)
{
    constexpr size_t Budget = 8 * 1024 * 1024;
    Support::FrameLoop loop;
    DevServer::ServerOptions options;
    options.UnfinishedInputBudget = Budget;
    Support::InProcessDevServer server(options);

    // Each record is an Echo whose argument never ends: 3 MB held per connection.
    const std::string start = R"({"type":1,"invocationId":"0","target":"Echo","arguments":[")";
    const std::string record = start + std::string(3 * 1024 * 1024, 'a');
    std::vector<std::unique_ptr<RawHub>> hubs;
    for (int i = 0; i < 6; ++i)
    {
        auto hub = std::make_unique<RawHub>();
        auto* raw = hub.get();
        hub->socket.SetMessageHandler([raw](std::string text) { raw->received += text; });
        hub->socket.SetClosedHandler([raw](std::exception_ptr) { raw->closed = true; });
        Support::Await(loop, hub->socket.ConnectAsync(server.HubUrl()));
        hub->socket.Send(HubProtocol::FormatHandshakeRequest());
        ASSERT_TRUE(Support::PumpUntil(loop, [raw] { return raw->received == "{}" + RS; }));
        raw->received.clear();
        hubs.push_back(std::move(hub));
    }
    for (auto& hub : hubs)
        hub->socket.Send(record);

    auto closedCount = [&]
    {
        return static_cast<size_t>(
            std::count_if(hubs.begin(), hubs.end(), [](const auto& hub) { return hub->closed; }));
    };
    const auto& budget = server.Server().UnfinishedInput();
    // Every connection is either dropped or holds its whole record.
    ASSERT_TRUE(Support::PumpUntil(
        loop, [&] { return closedCount() >= 4 && budget.Used() == (6 - closedCount()) * record.size(); }))
        << closedCount() << " closed, " << budget.Used() << " bytes held";
    EXPECT_LE(budget.Peak(), Budget);
    EXPECT_LT(closedCount(), 6u);

    // The connections that were kept go on: their record ends, and its answer comes.
    for (auto& hub : hubs)
        if (!hub->closed)
            hub->socket.Send("\"]}" + RS);
    for (auto& hub : hubs)
    {
        if (hub->closed)
            continue;
        EXPECT_TRUE(Support::PumpUntil(loop, [&] { return hub->received.ends_with("aaa\"}" + RS); }));
    }
    EXPECT_TRUE(Support::PumpUntil(loop, [&] { return budget.Used() == 0; }));

    RawHub fresh;
    fresh.socket.SetMessageHandler([&](std::string text) { fresh.received += text; });
    Support::Await(loop, fresh.socket.ConnectAsync(server.HubUrl()));
    fresh.socket.Send(HubProtocol::FormatHandshakeRequest() +
                      R"({"type":1,"invocationId":"0","target":"Echo","arguments":[1]})" + RS);
    EXPECT_TRUE(Support::PumpUntil(
        loop,
        [&] { return fresh.received == "{}" + RS + R"({"type":3,"invocationId":"0","result":1})" + RS; }))
        << fresh.received;
}

// User and system CPU time the process has used.
std::chrono::milliseconds CpuTime(pid_t pid)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), {});
    // The fields after the command name, which ends with the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
        if (index == 14 || index == 15)
            ticks += std::stol(field);
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

// Out of descriptors, the server waits before it accepts again instead of spinning, and serves a
// fresh client once descriptors are free again.
TEST(DevServerAbuseTest, OutOfDescriptorsItBacksOffAndServesAFreshClientOnceSomeAreFree)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' own checks of a virtual call probe memory through a pipe: out of
    // descriptors they report every such call in the child. The release run covers this test.
    GTEST_SKIP() << "runs in the release build";
#endif
    Support::FrameLoop loop;
    Support::DevServerProcess process({}, 32);
    std::vector<int> held;
    for (int i = 0; i < 60; ++i)
    {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(process.Port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        held.push_back(fd);
    }
    // The connections beyond the server's descriptors wait in its queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto before = CpuTime(process.Pid());
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_LT((CpuTime(process.Pid()) - before).count(), 300) << "the accept loop spins";

    for (int fd : held)
        ::close(fd);
    HttpClient client;
    HttpRequest request;
    request.Url = process.BaseUrl() + "remote-config";
    EXPECT_EQ(Support::Await(loop, client.SendAsync(request)).StatusCode, 200);
}

TEST(DevServerAbuseTest, ASmallRequestIsAnsweredWhileLargePicturesAreMade)
{
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    HttpClient client;
    auto get = [&](const std::string& path)
    {
        HttpRequest request;
        request.Url = server.BaseUrl() + path;
        return client.SendAsync(std::move(request));
    };
    std::vector<Task<HttpResponse>> large;
    for (int i = 0; i < 8; ++i)
        large.push_back(get("content/large-" + std::to_string(i) + ".png?size=2048x2048"));
    auto small = get("content/small.png");
    auto config = get("remote-config");
    ASSERT_TRUE(Support::PumpUntil(loop, [&] { return small.IsCompleted() && config.IsCompleted(); }));
    EXPECT_EQ(small.Result().StatusCode, 200);
    EXPECT_EQ(config.Result().StatusCode, 200);
    EXPECT_TRUE(std::any_of(large.begin(), large.end(), [](const auto& task) { return !task.IsCompleted(); }))
        << "the small requests waited for every large picture";
    ASSERT_TRUE(Support::PumpUntil(
        loop,
        [&] {
            return std::all_of(large.begin(), large.end(),
                               [](const auto& task) { return task.IsCompleted(); });
        },
        16, std::chrono::seconds(120)));
    for (const auto& task : large)
        EXPECT_EQ(task.Result().StatusCode, 200);
}

TEST(DevServerAbuseTest, GeneratedPicturesAreKeptWithinTheirCountAndBytes)
{
    Support::FrameLoop loop;
    DevServer::ServerOptions options;
    options.MaxCachedPictures = 3;
    options.MaxCachedPictureBytes = 200 * 1024;
    Support::InProcessDevServer server(options);
    HttpClient client;
    auto get = [&](const std::string& path)
    {
        HttpRequest request;
        request.Url = server.BaseUrl() + path;
        return Support::Await(loop, client.SendAsync(std::move(request)));
    };
    const std::string first = get("content/p0.png").Body;
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(get("content/p" + std::to_string(i) + ".png").StatusCode, 200);
    EXPECT_EQ(server.Server().CachedPictures().first, 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(get("content/big" + std::to_string(i) + ".png?size=600x600").StatusCode, 200);
    const auto [count, bytes] = server.Server().CachedPictures();
    EXPECT_LE(count, 3u);
    EXPECT_LE(bytes, options.MaxCachedPictureBytes);
    // A picture let go is made again, the same.
    EXPECT_EQ(get("content/p0.png").Body, first);
}

} // namespace
