/*
 * Drives the external address service with a network that holds each call until the test answers
 * it and a connection with two switches. `Boot` runs the awaited fetch; after it a read returns
 * the address held and may start a background fetch, which shows in a later read once its call is
 * answered. Time moves by stepping the frame loop, so the 30 second limit needs no real waiting. A
 * boot fetch hands its failure to the caller through its task, while a background one leaves the
 * old address in place.
 */
#include <gtest/gtest.h>

#include "Api/Client/IServerConnection.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/ExternalIP/ExternalIPService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Tasks/FrameLoop.h"

#include <vector>

namespace
{

using Drapo::ApplicationLayer::ExternalIP::ExternalIPService;
using Drapo::Shared::Models::Users::Responses::NetworkInformationModel;

// Each call waits until the test answers it.
class HeldNetwork final : public Drapo::Shared::INetwork
{
public:
    // Queues one source per call, so `Answer` and `Fail` settle the oldest call first.
    Platform::Task<NetworkInformationModel> GetNetworkInformation() override
    {
        pending.emplace_back();
        return pending.back().Task();
    }
    // Needs a waiting call, since `front()` of an empty vector is undefined. Code waiting on the
    // call has run by the time this returns, which is why `Boot` can check its task right after.
    void Answer(const std::string& address)
    {
        NetworkInformationModel reply;
        reply.IpAddress = address;
        pending.front().TrySetResult(reply);
        pending.erase(pending.begin());
    }
    // Ends the oldest call with a timeout, the very exception type the boot fetch is later
    // expected to pass on. It needs a waiting call just as `Answer` does.
    void Fail()
    {
        pending.front().TrySetException(std::make_exception_ptr(Platform::TimeoutException("no answer")));
        pending.erase(pending.begin());
    }
    std::vector<Platform::TaskCompletionSource<NetworkInformationModel>> pending;
    // Counts the calls still unanswered, not those ever made: it falls back to 0 after an answer.
    int Calls() const { return static_cast<int>(pending.size()); }
};

// Only `Connected` and `BaseUrl` are read; the base address is there once the connection was opened.
class SwitchedConnection final : public Drapo::Client::IServerConnection
{
public:
    // The contract returns references, so the four events live as members here although no test
    // raises them.
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionErrorEventArgs>& OnError() override { return error; }
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionMessageEventArgs>& OnInformation() override
    {
        return information;
    }
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionSuccessfulMessageEventArgs>& OnCompleted() override
    {
        return completed;
    }
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionTraceEventArgs>& OnTrace() override { return trace; }
    void UnsubscribeEventHandlers() override {}
    bool Connected() const override { return connected; }
    // Throws until the connection has been opened once, which is how the service can tell a boot
    // in the wrong order from a connection that was lost.
    std::string BaseUrl() const override
    {
        if (!opened)
            throw Platform::InvalidOperationException("Base URL is not specified. Did you connect first?");
        return "http://127.0.0.1:5000/";
    }
    std::optional<std::string> AccessToken() const override { return std::nullopt; }
    Platform::Task<> Connect(std::string) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<bool> Reconnect() override { co_return true; }
    Platform::Task<> SetAccessToken(std::optional<std::string>) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> SetLanguage(Drapo::Shared::Models::Common::Bidirectional::Language) override
    {
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<bool> VerifyAccessToken() override { co_return true; }
    void CancelRunningTasks() override {}

    // The two switches are separate. Both false means never opened; `opened` alone means opened
    // and lost since; both true is the normal state.
    bool connected = true;
    bool opened = true;
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionErrorEventArgs> error;
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionMessageEventArgs> information;
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionSuccessfulMessageEventArgs> completed;
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionTraceEventArgs> trace;
};

class ExternalIPTest : public Support::FrameLoopTest
{
protected:
    // A fetch still waiting holds the network: end it.
    ~ExternalIPTest() override
    {
        // Each `Fail` removes one call, so the loop ends. It runs in the destructor's body, while
        // the service and the network still exist for the code that resumes.
        while (network->Calls() > 0)
            network->Fail();
    }
    // `Fetch` has to come first, as it queues the call that `Answer` settles. `Result` rethrows a
    // failure. The assertion leaves only this helper, not the test that called it.
    void Boot(const std::string& address)
    {
        auto fetch = service.Fetch();
        network->Answer(address);
        ASSERT_TRUE(fetch.IsCompleted());
        fetch.Result();
    }
    void Seconds(double seconds) { loop.Step(Platform::TimeSpan::FromSeconds(seconds)); }

    std::shared_ptr<HeldNetwork> network = std::make_shared<HeldNetwork>();
    std::shared_ptr<SwitchedConnection> connection = std::make_shared<SwitchedConnection>();
    // Declared last because it is built from the two members above.
    ExternalIPService service{network, connection, nullptr};
};

TEST_F(ExternalIPTest, AReadRefreshesInTheBackgroundOnlyPastThirtySecondsAndWhileConnected)
{
    Boot("203.0.113.7");
    Seconds(10);
    EXPECT_EQ(service.GetExternalIPAddress(), "203.0.113.7");
    EXPECT_EQ(network->Calls(), 0);

    // 10 + 21 = 31 seconds since the boot fetch, just past the limit. The read still returns the
    // old address, because the new call is waiting.
    Seconds(21);
    EXPECT_EQ(service.GetExternalIPAddress(), "203.0.113.7") << "the fetch it starts does not change this read";
    EXPECT_EQ(network->Calls(), 1);
    // The age already counts from the fetch just started, so a second read during the wait adds no
    // call.
    EXPECT_EQ(service.GetExternalIPAddress(), "203.0.113.7");
    EXPECT_EQ(network->Calls(), 1) << "one fetch per 30 s of reads";
    network->Answer("198.51.100.4");
    EXPECT_EQ(service.GetExternalIPAddress(), "198.51.100.4");

    // Closed: no refresh, whatever the age.
    connection->connected = false;
    Seconds(120);
    EXPECT_EQ(service.GetExternalIPAddress(), "198.51.100.4");
    EXPECT_EQ(network->Calls(), 0);

    // A failed background fetch is dropped and keeps the address.
    connection->connected = true;
    // The address grew old while the connection was closed, so the first read after it is back
    // starts a fetch at once.
    EXPECT_EQ(service.GetExternalIPAddress(), "198.51.100.4");
    ASSERT_EQ(network->Calls(), 1);
    network->Fail();
    EXPECT_EQ(service.GetExternalIPAddress(), "198.51.100.4");
}

TEST_F(ExternalIPTest, AReadBeforeTheBootFetchWarnsAndStartsExactlyOneFetch)
{
    Support::LogCapture log;
    // Disconnected on purpose: a refresh would be skipped in this state, but a first address is
    // not.
    connection->connected = false;
    EXPECT_EQ(service.GetExternalIPAddress(), std::nullopt);
    EXPECT_EQ(network->Calls(), 1) << "a missing address is fetched even while disconnected";
    std::vector<std::string> warnings;
    for (const auto& line : log.Lines())
        if (line.type == Platform::LogType::Warning)
            warnings.push_back(line.text);
    // Checked before the text is read, since `warnings[0]` needs an entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("It looks like the request was earlier than the fetch"), std::string::npos);
    connection->connected = true;
    // The first call is never answered, so after 31 seconds a read starts another and both are
    // waiting: 2.
    Seconds(31);
    EXPECT_EQ(service.GetExternalIPAddress(), std::nullopt);
    EXPECT_EQ(network->Calls(), 2) << "the age counts from the start of the background fetch";
}

TEST_F(ExternalIPTest, TheBootFetchNeedsAnOpenConnectionAndFailsWithItsCall)
{
    // Never opened: the boot's order is wrong.
    connection->connected = false;
    connection->opened = false;
    // The refusal comes through the returned task and not as a throw from `Fetch` itself, and no
    // network call is made.
    auto refused = service.Fetch();
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_THROW(refused.Result(), Platform::InvalidOperationException);
    EXPECT_EQ(network->Calls(), 0);

    // Opened and lost since (the server went away after the handshake): the network error it is,
    // which the boot's offline path takes.
    connection->opened = true;
    Support::LogCapture log;
    auto lost = service.Fetch();
    ASSERT_TRUE(lost.IsCompleted());
    EXPECT_THROW(lost.Result(), Platform::Net::NetworkException);
    EXPECT_EQ(network->Calls(), 0);
    // A lost connection is an expected state at boot, so it must not leave an error in the log.
    for (const auto& line : log.Lines())
        EXPECT_NE(line.type, Platform::LogType::Error) << line.text;

    // With both switches on the call does go out, and its own timeout reaches the caller
    // unchanged.
    connection->connected = true;
    auto failed = service.Fetch();
    network->Fail();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_THROW(failed.Result(), Platform::TimeoutException);
}

} // namespace
