#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Api/Client/IServerConnection.h"
#include "Drapo/Client/Dependencies/ISharedServiceLocator.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/Forward.h"
#include "Platform/Net/IRetryPolicy.h"
#include "Platform/Net/Url.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Client
{

// The connection side of the hub client: one hub connection at a time to the server's hub
// address, opened with the access token in force (as a bearer header) and the language in
// "Accept-Language", replaced as a whole whenever it is reopened (`Connect`, `Reconnect`,
// `SetAccessToken`, `SetLanguage`, and the one reconnection of a call that lost its connection);
// no path reuses a dropped connection. A connection that is lost reconnects by itself at once and
// again after 10 s, then gives up; it counts as lost after a silent minute. Those waits run on
// the main thread's frame clock.
//
// Order. One lock with one slot orders every reconnection and every single hub call: the client
// sends one call at a time, and callers queue on the lock in order. Waiting for the lock takes no
// token: a call whose token is cancelled meanwhile fails once it holds the lock.
//
// Events. `OnError` once per failed call (with the operation's name) and per connection that
// could not be opened; `OnInformation` for progress; `OnCompleted` per successful call; `OnTrace`
// for request and response dumps with the tokens left out (nothing in the application subscribes
// to it). Each is raised on the main thread inside the call it reports; a handler that throws
// fails that call.
//
// Cancellation. Calls without a token of their own run on the client's cancellation source;
// `CancelRunningTasks` cancels them and installs a fresh source.
//
// Ownership. The client's state is shared with the calls it runs, and holds the one strong
// reference to the connection (uploads hold a weak one), so a call outliving the client ends as
// its connection does: `Dispose` (also run by the destructor) cancels the client's source and
// stops the connection at once, which fails its waiting calls. Main thread only.
class HubrixBaseClient : public IServerConnection
{
public:
    // The server time-out of every connection: nothing received for this long is a loss.
    static constexpr Platform::TimeSpan Timeout = Platform::TimeSpan::FromTicks(Platform::TimeSpan::TicksPerMinute);
    // The deadline of every hub call, as long as a REST request's: a call the server accepted
    // and never answers fails with TimeoutException (the server's pings do not move it), which
    // reaches `OnError` and so the server-error policy as any lost call does. The look upload's
    // stream keeps its own rules.
    static constexpr Platform::TimeSpan InvocationTimeout =
        Platform::TimeSpan::FromTicks(Platform::TimeSpan::TicksPerMinute);

    // The automatic reconnection of a connection after a loss: at once, then 10 s later, then
    // none (the connection stays disconnected until it is replaced).
    class DefaultRetryPolicy final : public Platform::Net::IRetryPolicy
    {
    public:
        static const std::array<std::optional<Platform::TimeSpan>, 3> RetryDelays;

        std::optional<Platform::TimeSpan> NextRetryDelay(const Platform::Net::RetryContext& retryContext) override;
    };

    explicit HubrixBaseClient(const Dependencies::ISharedServiceLocator& serviceLocator);
    ~HubrixBaseClient() override;
    HubrixBaseClient(const HubrixBaseClient&) = delete;
    HubrixBaseClient& operator=(const HubrixBaseClient&) = delete;

    ServerConnectionEvent<ServerConnectionErrorEventArgs>& OnError() override;
    ServerConnectionEvent<ServerConnectionMessageEventArgs>& OnInformation() override;
    ServerConnectionEvent<ServerConnectionSuccessfulMessageEventArgs>& OnCompleted() override;
    ServerConnectionEvent<ServerConnectionTraceEventArgs>& OnTrace() override;
    void UnsubscribeEventHandlers() override;

    bool Connected() const override;
    std::string BaseUrl() const override;
    std::optional<std::string> AccessToken() const override;

    // Sets `Url` to the hub address of `baseUrl` (kept even when opening fails, for `Reconnect`)
    // and opens a connection there.
    Platform::Task<> Connect(std::string baseUrl) override;
    Platform::Task<bool> Reconnect() override;
    Platform::Task<> SetAccessToken(std::optional<std::string> accessToken) override;
    Platform::Task<> SetLanguage(Shared::Models::Common::Bidirectional::Language language) override;
    // False when the server refuses "VerifyAccess" with a text that holds "unauthorized" or
    // "Authorization information is not correct or account is no longer allowed to login." (in
    // any letter case); any other failure fails the task. The refusal is also raised on
    // `OnError`, as for any call.
    Platform::Task<bool> VerifyAccessToken() override;
    void CancelRunningTasks() override;

    // The hub address, as `ToHubUrl` made it from the base address (http or https); none before
    // the first `Connect`.
    const std::optional<Platform::Net::Url>& Url() const;
    // The hub address the client would open for `baseUrl` (what `Connect` keeps in `Url`).
    Platform::Net::Url HubUrlOf(const Platform::Net::Url& baseUrl) const { return ToHubUrl(baseUrl); }
    // Invokes the hub method "VerifyAccess": the server accepts the token in force or fails.
    virtual Platform::Task<> VerifyAccess();

    // Stops the connection at once and cancels the client's source. The client is not used
    // afterwards.
    void Dispose();
    // As Dispose, waiting for the connection's close handshake.
    Platform::Task<> DisposeAsync();

    struct State;
    // What one hub call carries: the method, the request as the hub's JSON (none: no argument),
    // and how its trace texts and its result are made.
    struct Invocation
    {
        std::string method;
        std::optional<std::string> argumentJson;
        // The request as a trace text; null for a call without a request.
        std::function<std::string()> requestTrace;
        // For a call with a result: reads the hub's result (none when the server sent none) and
        // gives its trace text.
        std::function<void(const std::optional<std::string>& resultJson)> readResult;
        std::function<std::string()> resultTrace;
        // Set when a response trace went out: its text may still be rendered from the result,
        // so the caller gets a copy rather than the result itself.
        bool resultTraced = false;
    };


protected:
    // The hub address of a base address.
    virtual Platform::Net::Url ToHubUrl(const Platform::Net::Url& baseUrl) const = 0;

    // The call of `method` with a result: the outer form of one or two attempts, with its events.
    // An absent request sends no argument. A result that is null or does not read as TResult
    // fails the call with the JSON layer's error, unless TResult is optional (none then).
    template <typename TResult, typename TRequest>
    Platform::Task<TResult> InvokeAsync(std::optional<TRequest> request, std::string method,
                                        std::optional<Platform::CancellationToken> cancellationToken = std::nullopt);
    template <typename TResult>
    Platform::Task<TResult> InvokeAsync(std::nullopt_t, std::string method,
                                        std::optional<Platform::CancellationToken> cancellationToken = std::nullopt);
    // The same for a method without a result.
    template <typename TRequest>
    Platform::Task<> InvokeWithoutResultAsync(std::optional<TRequest> request, std::string method,
                                              std::optional<Platform::CancellationToken> cancellationToken = std::nullopt);
    Platform::Task<> InvokeWithoutResultAsync(std::nullopt_t, std::string method,
                                              std::optional<Platform::CancellationToken> cancellationToken = std::nullopt);

    // Runs one call through both attempts and their events.
    static Platform::Task<> InvokeCoreAsync(std::shared_ptr<State> state, std::shared_ptr<Invocation> invocation,
                                            std::optional<Platform::CancellationToken> cancellationToken);
    // Replaces the connection under the lock: true when the new one is Connected.
    static Platform::Task<bool> TryReconnectAsync(std::shared_ptr<State> state,
                                                  std::optional<Platform::CancellationToken> cancellationToken);

    // The given token, or the client's own when none is given; throws OperationCanceledException
    // when it is cancelled.
    static Platform::CancellationToken ThrowIfCancellationRequested(const State& state,
                                                                    const std::optional<Platform::CancellationToken>& token);
    // Throws InvalidOperationException "Internet is not reachable".
    static void ThrowIfInternetNotReachable(const State& state);
    // Whole milliseconds from `start` to now (the device's UTC clock).
    static int64_t MillisecondsDuration(Platform::DateTimeOffset start);
    static Platform::DateTimeOffset UtcNow();
    // The current connection; throws InvalidOperationException "No Hubrix hub connection
    // available. Did you call Connect method?" while there is none.
    static std::shared_ptr<Platform::Net::HubConnection> Connection(const State& state);
    // True when a connection exists and is Connected.
    static bool IsConnected(const State& state);
    // The hub address for event texts (never a query or user information); empty before Connect.
    static std::string UrlText(const State& state);

    static void InvokeError(State& state, const ServerConnectionErrorEventArgs& e);
    static void InvokeTrace(State& state, const ServerConnectionTraceEventArgs& e);
    static void InvokeInformation(State& state, const std::string& message);
    static void InvokeCompleted(State& state, const ServerConnectionSuccessfulMessageEventArgs& e);

    const std::shared_ptr<State>& SharedState() const { return _state; }

private:
    template <typename TResult>
    static Platform::Task<TResult> ResultOf(Platform::Task<> call, std::shared_ptr<std::optional<TResult>> slot,
                                            std::shared_ptr<Invocation> invocation);

    std::shared_ptr<State> _state;
};

} // namespace Drapo::Client
