#pragma once

// What the hub client's tests share: a local server in the test process, a frame loop on virtual
// time, the client over a locator of fakes, and a recorder of the client's four events.

#include "Drapo/Client/HubrixClient.h"
#include "OperationTable.h"
#include "Platform/Rx/Disposable.h"
#include "Server.h"
#include "Support/Net/NetPump.h"
#include "Support/Net/TestDevServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ClientTests
{

class FakeReachability final : public Drapo::Client::Dependencies::IInternetReachability
{
public:
    bool IsInternetReachable() override { return reachable; }
    bool reachable = true;
};

class FixedChunkSize final : public Drapo::Client::IChunkSizeProvider
{
public:
    explicit FixedChunkSize(int size) : size(size) {}
    int GetChunkSize() override { return size; }
    int size;
};

// The locator of the hub clients' tests: reachability, a logger provider that writes to the
// engine's default logger, and the application's chunk size (32 768 bytes). The account flows'
// services are not bound.
class TestLocator final : public Drapo::Client::Dependencies::ISharedServiceLocator
{
public:
    TestLocator();

    std::shared_ptr<Drapo::Client::Dependencies::IInternetReachability> InternetReachability() const override;
    std::shared_ptr<Framework::Logger::ILoggerProvider> LoggerProvider() const override;
    std::shared_ptr<Drapo::Client::Dependencies::ITokenStorage> TokenStorage() const override;
    std::shared_ptr<Drapo::Client::Dependencies::IDoomsdayScreens> DoomsdayScreens() const override;
    std::shared_ptr<Drapo::Client::Dependencies::IFeatureFlags> FeatureFlags() const override;
    std::shared_ptr<Drapo::Client::Dependencies::IConnectSocialAccountProgressDialogs>
    ConnectSocialAccountProgressDialogs() const override;
    std::shared_ptr<Drapo::Client::Dependencies::IApplicationReboot> ApplicationReboot() const override;
    std::shared_ptr<Drapo::Client::Dependencies::ISocialAccounts> SocialAccounts() const override;
    std::shared_ptr<Drapo::Client::Dependencies::ISaveProgressErrorPopups>
    SaveProgressErrorPopups() const override;
    std::shared_ptr<Drapo::Client::Dependencies::ILoadProgressErrorPopups>
    LoadProgressErrorPopups() const override;
    std::shared_ptr<Drapo::Client::Dependencies::IAccountProgressInformationalPopups>
    AccountProgressInformationalPopups() const override;
    std::shared_ptr<Drapo::Client::IChunkSizeProvider> DefaultChunkSizeProvider() const override;

    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    std::shared_ptr<FixedChunkSize> chunkSize = std::make_shared<FixedChunkSize>(32768);
    std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider;
};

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

    Support::FrameLoop loop;
    Support::InProcessDevServer server;
    std::shared_ptr<TestLocator> locator = std::make_shared<TestLocator>();
    std::unique_ptr<Drapo::Client::HubrixClient> client;
};

std::string MessageOf(const std::exception_ptr& failure);

} // namespace ClientTests
