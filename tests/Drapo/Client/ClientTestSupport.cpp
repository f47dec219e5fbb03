/*
 * Turns a client's events into text lines that tests can compare, and sets up and tears down a
 * client against an in-process server. Subscriptions last as long as the recorder, so it must not
 * outlive the vectors' readers or the connection it watches. Calls run by pumping the fixture's
 * frame loop, and signing in needs an earlier Connect.
 */
#include "ClientTestSupport.h"

#include "Framework/Logger/LudorLoggerProvider.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/WallClock.h"

namespace ClientTests
{

using namespace Drapo::Client;

EventRecorder::EventRecorder(IServerConnection& connection, std::string hubUrl) : _hubUrl(std::move(hubUrl))
{
    _handles.push_back(
        connection.OnInformation().Subscribe([this](const ServerConnectionMessageEventArgs& e)
                                             { lines.push_back("info: " + Local(e.Message())); }));
    _handles.push_back(connection.OnTrace().Subscribe([this](const ServerConnectionTraceEventArgs& e)
                                                      { lines.push_back("trace: " + Local(e.Message())); }));
    _handles.push_back(connection.OnCompleted().Subscribe(
        [this](const ServerConnectionSuccessfulMessageEventArgs& e)
        {
            completions.push_back(e);
            lines.push_back("completed: " + e.Method());
        }));
    _handles.push_back(connection.OnError().Subscribe(
        [this](const ServerConnectionErrorEventArgs& e)
        {
            errors.push_back(e);
            lines.push_back("error: " + e.Method().value_or("connection") + ": " + Local(e.Message()));
        }));
}

EventRecorder::~EventRecorder()
{
    // The handlers capture `this`, so they are detached before the vectors they append to are
    // destroyed.
    for (auto& handle : _handles)
        handle.Dispose();
}

std::string EventRecorder::Local(std::string text) const
{
    // An empty needle matches at every position, so the loop below would insert "{url}" without
    // end.
    if (_hubUrl.empty())
        return text;
    for (size_t at = text.find(_hubUrl); at != std::string::npos; at = text.find(_hubUrl, at))
        text.replace(at, _hubUrl.size(), "{url}");
    return text;
}

HubrixTest::HubrixTest(DevServer::ServerOptions options)
    : server(std::move(options)), client(std::make_unique<HubrixClient>(locator))
{
}

HubrixTest::~HubrixTest()
{
    // Members are destroyed only after this body, too late for the pumping below, hence the
    // explicit reset.
    client.reset();
    // The connection's close handshake ends while the loop still runs.
    Support::PumpFrames(loop, 2);
}

void HubrixTest::Connect(const std::string& path)
{
    Await(client->Connect(server.BaseUrl() + path));
    ASSERT_TRUE(client->Connected());
}

std::string HubrixTest::SignInAsNewPlayer()
{
    std::string token = Await(client->CreateNewAccount(Drapo::Shared::Models::Account::Requests::CreateNewAccountRequest{}))
                            .AccessToken;
    // Setting the token replaces the connection, so later calls run on one that carries it.
    Await(client->SetAccessToken(token));
    return token;
}

std::string HubrixTest::HubUrl() const
{
    return client->Url() ? client->Url()->Redacted() : std::string();
}

std::string MessageOf(const std::exception_ptr& failure)
{
    if (!failure)
        return "(no failure)";
    return Platform::VisitException(failure,
                                    [](const std::exception& e) { return Platform::ExceptionMessage(e); });
}

} // namespace ClientTests
