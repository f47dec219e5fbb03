#pragma once

// What the hub connection tests share: a frame loop, a local server in the test process, and a
// connection helper.

#include <gtest/gtest.h>

#include <optional>

#include "FaultSwitches.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "Platform/Net/NetworkException.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

namespace HubTests
{

using namespace Platform;
using namespace Platform::Net;
using Result = std::optional<std::string>;

// Answers the delay of its table by the attempt count, none beyond it; records what it was told.
class ScriptedRetryPolicy final : public IRetryPolicy
{
public:
    explicit ScriptedRetryPolicy(std::vector<TimeSpan> delays) : _delays(std::move(delays)) {}

    std::optional<TimeSpan> NextRetryDelay(const RetryContext& context) override
    {
        seen.push_back(context);
        if (context.PreviousRetryCount < static_cast<int64_t>(_delays.size()))
            return _delays[static_cast<size_t>(context.PreviousRetryCount)];
        return std::nullopt;
    }

    std::vector<RetryContext> seen;

private:
    std::vector<TimeSpan> _delays;
};

// Records the failure of a call and the connection's state as its failure handling sees it.
struct FailureProbe
{
    std::exception_ptr failure;
    std::optional<HubConnectionState> stateSeen;
    bool done = false;
};

inline Task<> WatchFailure(HubConnection* connection, Task<Result> call, FailureProbe* probe)
{
    try
    {
        co_await call;
    }
    catch (...)
    {
        probe->failure = std::current_exception();
        probe->stateSeen = connection->State();
    }
    probe->done = true;
}

inline std::string MessageOf(const std::exception_ptr& failure)
{
    return VisitException(failure, [](const std::exception& e) { return ExceptionMessage(e); });
}

class HubTest : public testing::Test
{
protected:
    Support::FrameLoop loop;
    Support::InProcessDevServer server;

    explicit HubTest(DevServer::ServerOptions options = {}) : server(std::move(options)) {}

    HubConnectionOptions Options() const
    {
        HubConnectionOptions options;
        options.Url = server.HubUrl();
        return options;
    }

    std::unique_ptr<HubConnection> Connect(HubConnectionOptions options)
    {
        auto connection = std::make_unique<HubConnection>(std::move(options));
        Support::Await(loop, connection->StartAsync());
        return connection;
    }
    std::unique_ptr<HubConnection> Connect() { return Connect(Options()); }

    template <typename T> T Await(const Task<T>& task, int frameMs = 16) { return Support::Await(loop, task, frameMs); }

    Result Invoke(HubConnection& connection, const std::string& method, Result argument = std::nullopt)
    {
        return Await(connection.InvokeAsync(method, std::move(argument)));
    }

    TimeSpan Now() { return loop.Driver().RealtimeSinceStartup(); }

    // The header fields the server saw on the connection's opening request, as a JSON object.
    std::string ConnectionHeaders(HubConnection& connection) { return Invoke(connection, "ConnectionHeaders").value(); }
};

} // namespace HubTests
