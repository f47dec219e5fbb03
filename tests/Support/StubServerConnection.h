/*
 * Implements the server connection interface with fixed answers and no network. Its asynchronous
 * calls return tasks that are already completed, so awaiting code carries on without a frame or
 * another thread. Nothing passed in is remembered, so connecting or setting a token does not
 * change what the getters report. The four events are real objects that a test can raise itself.
 */
#pragma once

// A server connection that is open at a fixed address and answers every call at once with a
// neutral value (done, true, none). Tests derive from it and override what they record or hold.

#include "Api/Client/IServerConnection.h"

#include <optional>
#include <string>

namespace Support
{

class StubServerConnection : public Drapo::Client::IServerConnection
{
public:
    using Language = Drapo::Shared::Models::Common::Bidirectional::Language;

    // Gives out the public field below by reference, so handlers subscribed through the interface
    // are reached when a test raises that field directly.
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
    // Subscriptions stay in place after this call; a test that depends on their removal has to
    // override it.
    void UnsubscribeEventHandlers() override {}
    bool Connected() const override { return true; }
    std::string BaseUrl() const override { return "http://127.0.0.1/"; }
    // Stays empty even after SetAccessToken, which drops its argument.
    std::optional<std::string> AccessToken() const override { return std::nullopt; }
    // The address is ignored: BaseUrl keeps its fixed value, and Connected is true even before
    // this call.
    Platform::Task<> Connect(std::string) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<bool> Reconnect() override { return Platform::Task<bool>::FromResult(true); }
    Platform::Task<> SetAccessToken(std::optional<std::string>) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<> SetLanguage(Language) override { return Platform::Task<>::CompletedTask(); }
    Platform::Task<bool> VerifyAccessToken() override { return Platform::Task<bool>::FromResult(true); }
    void CancelRunningTasks() override {}

    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionErrorEventArgs> error;
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionMessageEventArgs> information;
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionSuccessfulMessageEventArgs> completed;
    Drapo::Client::ServerConnectionEvent<Drapo::Client::ServerConnectionTraceEventArgs> trace;
};

} // namespace Support
