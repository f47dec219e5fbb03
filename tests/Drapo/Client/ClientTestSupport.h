#pragma once

// What the hub client's tests share: a local server in the test process, a frame loop on virtual
// time, the client over the shared locator fake (a reachable network, a logger provider that writes
// to the engine's default logger, the application's chunk size), and a recorder of the client's
// four events.

#include "Drapo/Client/HubrixClient.h"
#include "OperationTable.h"
#include "Platform/Rx/Disposable.h"
#include "Server.h"
#include "Support/Engine/ScopedEngineSettings.h"
#include "Support/Fakes/Client/FakeSharedServiceLocator.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ClientTests
{

// Every event of a client as one line each: "info: <text>", "trace: <text>", "completed:
// <method>", "error: <method or 'connection'>: <text>"; the server's address reads "{url}".
class EventRecorder
{
public:
    EventRecorder(Drapo::Client::IServerConnection& connection, std::string hubUrl);
    ~EventRecorder();

    std::vector<std::string> lines;
    std::vector<Drapo::Client::ServerConnectionErrorEventArgs> errors;
    std::vector<Drapo::Client::ServerConnectionSuccessfulMessageEventArgs> completions;

private:
    std::string Local(std::string text) const;

    std::string _hubUrl;
    std::vector<Platform::Rx::Disposable> _handles;
};

class HubrixTest : public testing::Test
{
protected:
    explicit HubrixTest(DevServer::ServerOptions options = {});
    ~HubrixTest() override;

    DevServer::Server& Server() { return server.Server(); }
    DevServer::OperationTable& Operations() { return server.Server().Operations(); }
    // The client connected to the local server (its base address, or `path` below it).
    void Connect(const std::string& path = "");
    // The hub address the client uses, as the events write it.
    std::string HubUrl() const;
    // A new guest account of the local server, its token applied to the connected client.
    std::string SignInAsNewPlayer();

    template <typename T> T Await(const Platform::Task<T>& task, int frameMs = 16)
    {
        return Support::Await(loop, task, frameMs);
    }
    // The failure of a task that must fail.
    template <typename T> std::exception_ptr FailureOf(const Platform::Task<T>& task, int frameMs = 16)
    {
        EXPECT_TRUE(Support::PumpUntil(
            loop, [&] { return task.IsCompleted(); }, frameMs));
        return task.Exception();
    }

    // The device's clock a test sets (the system's until then); put back after the teardown.
    std::optional<Support::ScopedWallClock> deviceClock;
    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    std::shared_ptr<Support::Fakes::FakeInternetReachability> reachability =
        std::make_shared<Support::Fakes::FakeInternetReachability>();
    std::shared_ptr<Support::Fakes::FakeSharedServiceLocator> locator =
        Support::Fakes::FakeSharedServiceLocator::ForHubClients(reachability);
    std::unique_ptr<Drapo::Client::HubrixClient> client;
};

std::string MessageOf(const std::exception_ptr& failure);

} // namespace ClientTests
