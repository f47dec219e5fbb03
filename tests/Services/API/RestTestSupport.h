#pragma once

// What the REST transport's tests share: a local server in the test process, a frame loop on
// virtual time, the request engine over fakes of the error policy and the reachability check
// with a log of its own, the REST client over it, and the hub client for the proxy's tests.

#include "API/RecordingLog.h"
#include "OperationTable.h"
#include "Operations.h"
#include "Platform/Rx/Subject.h"
#include "Server.h"
#include "Services/API/ApiProviderService.h"
#include "Services/API/ApiService.h"
#include "Services/API/ClientProxy.h"
#include "Services/API/HttpClient.h"
#include "Support/Fakes/Client/FakeSharedServiceLocator.h"
#include "Support/Fakes/WebErrorHandler/FakeWebErrorHandle.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ServiceTests
{

class RestTest : public testing::Test
{
protected:
    // `route`: the server route in force; the local server's address without its final slash
    // unless a test names another.
    // `options`: the local server's (a data folder keeps its players across restarts).
    explicit RestTest(std::optional<std::string> route = std::nullopt, DevServer::ServerOptions options = {});
    ~RestTest() override;

    DevServer::OperationTable& Table() { return server.Server().Operations(); }
    DevServer::RestSwitches& Route(const DevServer::OperationInfo& operation)
    {
        return Table().RouteSwitches(operation);
    }
    // The local server's address without its final slash ("http://127.0.0.1:<port>").
    std::string Origin() const;

    template <typename T> T Await(const Platform::Task<T>& task, int frameMs = 16)
    {
        return Support::Await(loop, task, frameMs);
    }
    template <typename T> std::exception_ptr FailureOf(const Platform::Task<T>& task, int frameMs = 16)
    {
        EXPECT_TRUE(Support::PumpUntil(
            loop, [&] { return task.IsCompleted(); }, frameMs));
        return task.Exception();
    }

    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    std::shared_ptr<RecordingLog> log = std::make_shared<RecordingLog>();
    std::shared_ptr<Platform::ILogger> logger = std::make_shared<Platform::Logger>(log);
    std::shared_ptr<Support::Fakes::FakeWebErrorHandle> errorHandle =
        std::make_shared<Support::Fakes::FakeWebErrorHandle>();
    std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<Drapo::ApplicationLayer::API::ApiProvider::ApiProviderService> provider;
    std::shared_ptr<Drapo::ApplicationLayer::API::ApiService> api;
    std::shared_ptr<Drapo::ApplicationLayer::API::HttpClient> rest;
};

std::string MessageOf(const std::exception_ptr& failure);

// A client's server contracts behind the proxy, both transports over `origin` (the local server's
// address without its final slash), with `connection` ("Hubrix" or "Rest") chosen. Not connected.
std::shared_ptr<Drapo::ApplicationLayer::API::ClientProxy>
MakeClientProxy(const std::string& origin, const std::string& connection,
                std::shared_ptr<Support::Fakes::FakeWebErrorHandle> errorHandle,
                std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability,
                std::shared_ptr<Platform::ILogger> logger);

} // namespace ServiceTests
