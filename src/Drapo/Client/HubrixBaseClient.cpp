/*
 * Runs the game server calls over a single hub connection that can be replaced at any time.
 * Settings such as address, token and language are stored in a shared State and then applied by
 * TryReconnectAsync, which closes the old connection and opens a new one. A call goes through
 * InvokeCoreAsync, which makes one attempt, and after a lost connection reopens it and makes one
 * more. Reopening and each attempt take the same one-place semaphore, so they never overlap.
 * Progress, results and failures are reported through the events in State.
 */
#include "Drapo/Client/HubrixBaseClient.h"

#include <algorithm>
#include <cctype>

#include "Drapo/Client/Detail/LeveledLoggerAdapter.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/SecretTag.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Net/HubException.h"
#include "Platform/Tasks/AsyncSemaphore.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Text/EnumTraits.h"

namespace Drapo::Client
{

using Platform::CancellationToken;
using Platform::Task;
using Shared::Models::Common::Bidirectional::Language;

// Everything the client's calls touch after their first suspension: they hold it, so that it
// outlives the client while they run.
struct HubrixBaseClient::State
{
    Platform::CancellationTokenSource cancellationTokenSource;
    // One place, free at the start. It is not re-entrant: a coroutine that waits for it again
    // while holding it would wait for ever.
    Platform::AsyncSemaphore semaphore{1, 1};
    std::shared_ptr<Dependencies::IInternetReachability> internet;
    std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider;
    // Null before the first start, during a replacement, after a failed start and after disposal.
    std::shared_ptr<Platform::Net::HubConnection> connection;
    std::optional<Platform::Net::Url> url;
    std::optional<Language> language;
    // Read by the connection's token provider at opening time, so it has to be set before a
    // reopening starts.
    std::optional<std::string> accessToken;
    bool disposed = false;

    ServerConnectionEvent<ServerConnectionErrorEventArgs> onError;
    ServerConnectionEvent<ServerConnectionMessageEventArgs> onInformation;
    ServerConnectionEvent<ServerConnectionSuccessfulMessageEventArgs> onCompleted;
    ServerConnectionEvent<ServerConnectionTraceEventArgs> onTrace;
};

namespace
{

constexpr const char* NoBaseUrl = "Base URL is not specified. Did you connect first?";
constexpr const char* NoConnection = "No Hubrix hub connection available. Did you call Connect method?";
// The category of the hub connection's own lines in the host's logger provider.
constexpr const char* ConnectionLogCategory = "HubConnection";

std::string MessageOf(const std::exception_ptr& failure)
{
    return Platform::VisitException(failure, [](const std::exception& e) { return Platform::ExceptionMessage(e); });
}

std::string Lower(std::string text)
{
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The value of "Accept-Language": the language's name, "Default" for English (the name it shares
// with the value 1) and while none is set; a value without a name as its number.
std::string AcceptLanguage(const std::optional<Language>& language)
{
    Language value = language.value_or(Language::Default);
    // Checked before the name search because English shares this value, and the search could
    // otherwise answer its name instead.
    if (value == Language::Default)
        return "Default";
    for (const auto& member : EnumMembers(Language{}).Members)
    {
        if (member.Value == value)
            return std::string(member.Name);
    }
    return std::to_string(static_cast<int>(value));
}

// The address the socket opens: the hub address with http made ws and https made wss.
std::string WebSocketAddress(const Platform::Net::Url& url)
{
    std::string text = url.ToString();
    if (url.Scheme() == "http")
        return "ws" + text.substr(4);
    if (url.Scheme() == "https")
        return "wss" + text.substr(5);
    return text;
}

// Turns the yes-or-no answer into a plain completion; a failure of the task still passes through
// the co_await to the caller.
Task<> DropAnswer(Task<bool> task)
{
    (void)co_await task;
}

} // namespace

bool HubrixBaseClient::IsConnected(const State& state)
{
    return state.connection && state.connection->State() == Platform::Net::HubConnectionState::Connected;
}

const std::array<std::optional<Platform::TimeSpan>, 3> HubrixBaseClient::DefaultRetryPolicy::RetryDelays{
    Platform::TimeSpan::Zero(), Platform::TimeSpan::FromTicks(10 * Platform::TimeSpan::TicksPerSecond),
    std::nullopt};

std::optional<Platform::TimeSpan>
HubrixBaseClient::DefaultRetryPolicy::NextRetryDelay(const Platform::Net::RetryContext& retryContext)
{
    auto count = retryContext.PreviousRetryCount;
    // Count 0 gives no delay, 1 gives ten seconds, 2 gives the stored nullopt; a count outside the
    // table gives nullopt as well.
    if (count < 0 || count >= static_cast<int64_t>(RetryDelays.size()))
        return std::nullopt;
    return RetryDelays[static_cast<size_t>(count)];
}

HubrixBaseClient::HubrixBaseClient(const Dependencies::ISharedServiceLocator& serviceLocator)
    : _state(std::make_shared<State>())
{
    _state->internet = serviceLocator.InternetReachability();
    _state->loggerProvider = serviceLocator.LoggerProvider();
}

HubrixBaseClient::~HubrixBaseClient()
{
    Dispose();
}

ServerConnectionEvent<ServerConnectionErrorEventArgs>& HubrixBaseClient::OnError()
{
    return _state->onError;
}

ServerConnectionEvent<ServerConnectionMessageEventArgs>& HubrixBaseClient::OnInformation()
{
    return _state->onInformation;
}

ServerConnectionEvent<ServerConnectionSuccessfulMessageEventArgs>& HubrixBaseClient::OnCompleted()
{
    return _state->onCompleted;
}

ServerConnectionEvent<ServerConnectionTraceEventArgs>& HubrixBaseClient::OnTrace()
{
    return _state->onTrace;
}

void HubrixBaseClient::UnsubscribeEventHandlers()
{
    _state->onError.Clear();
    _state->onInformation.Clear();
    _state->onCompleted.Clear();
    _state->onTrace.Clear();
}

bool HubrixBaseClient::Connected() const
{
    return IsConnected(*_state);
}

std::string HubrixBaseClient::BaseUrl() const
{
    if (!_state->url)
        throw Platform::InvalidOperationException(NoBaseUrl);
    return _state->url->Scheme() + "://" + _state->url->HostHeader() + "/";
}

std::optional<std::string> HubrixBaseClient::AccessToken() const
{
    return _state->accessToken;
}

const std::optional<Platform::Net::Url>& HubrixBaseClient::Url() const
{
    return _state->url;
}

Task<> HubrixBaseClient::Connect(std::string baseUrl)
{
    try
    {
        // Parsing finishes before the assignment, so a bad address leaves the earlier one in
        // place; the error reaches the caller through the task, not as a throw.
        _state->url = ToHubUrl(Platform::Net::Url::Parse(baseUrl));
    }
    catch (...)
    {
        return Task<>::FromException(std::current_exception());
    }
    return DropAnswer(TryReconnectAsync(_state, std::nullopt));
}

Task<bool> HubrixBaseClient::Reconnect()
{
    if (!_state->url)
        return Task<bool>::FromException(std::make_exception_ptr(Platform::InvalidOperationException(NoBaseUrl)));
    return TryReconnectAsync(_state, std::nullopt);
}

Task<> HubrixBaseClient::SetAccessToken(std::optional<std::string> accessToken)
{
    if (accessToken)
        Platform::Crypto::KeepOutOfLogs(*accessToken);
    _state->accessToken = std::move(accessToken);
    // The token goes out with the opening request, so a live connection has to be replaced to use
    // the new one. Before Connect there is no address, and this only completes without opening
    // anything.
    return DropAnswer(TryReconnectAsync(_state, std::nullopt));
}

Task<> HubrixBaseClient::SetLanguage(Language language)
{
    _state->language = language;
    // The language is written into the headers when a connection is built, so a change needs a new
    // connection.
    return DropAnswer(TryReconnectAsync(_state, std::nullopt));
}

namespace
{

Task<bool> AnswerOfVerify(Task<> verify)
{
    std::exception_ptr failure;
    try
    {
        co_await verify;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return true;
    if (const auto* refused = Platform::TryGetException<Platform::Net::HubException>(failure))
    {
        // Two kinds of refusal mean a rejected token and answer false: a text with "unauthorized"
        // in any letter case, or the longer sentence. Both sides are lowered before the
        // comparison. Other hub errors, and failures such as a lost connection, are rethrown, so
        // false is not mistaken for "could not ask".
        std::string text = Lower(refused->Message());
        if (text.find("unauthorized") != std::string::npos ||
            text.find(Lower("Authorization information is not correct or account is no longer allowed to login.")) !=
                std::string::npos)
            co_return false;
    }
    std::rethrow_exception(failure);
}

} // namespace

Task<bool> HubrixBaseClient::VerifyAccessToken()
{
    return AnswerOfVerify(VerifyAccess());
}

Task<> HubrixBaseClient::VerifyAccess()
{
    return InvokeWithoutResultAsync(std::nullopt, "VerifyAccess");
}

Task<> HubrixBaseClient::InvokeWithoutResultAsync(std::nullopt_t, std::string method,
                                                  std::optional<CancellationToken> cancellationToken)
{
    auto invocation = std::make_shared<Invocation>();
    invocation->method = std::move(method);
    return InvokeCoreAsync(_state, std::move(invocation), std::move(cancellationToken));
}

void HubrixBaseClient::CancelRunningTasks()
{
    // Cancels the present token and puts a fresh one in place, so later calls can run. A call
    // given its own token does not listen to this source and goes on.
    _state->cancellationTokenSource.CancelAndReplace();
}

void HubrixBaseClient::Dispose()
{
    if (_state->disposed)
        return;
    _state->disposed = true;
    // Cancelled without a replacement, unlike CancelRunningTasks, so later calls relying on this
    // token fail at their first check.
    _state->cancellationTokenSource.Cancel();
    // The state holds the connection's only strong reference: releasing it stops the connection
    // at once, which fails its waiting calls, so that nothing waits on a client that is gone.
    _state->connection.reset();
}

Task<> HubrixBaseClient::DisposeAsync()
{
    // A local copy, because the client may be destroyed while the coroutine waits below.
    auto state = _state;
    // Taken out before the wait, so a second disposal finds nothing and cannot close the same
    // connection twice.
    auto connection = std::exchange(state->connection, nullptr);
    if (!state->disposed)
    {
        state->disposed = true;
        state->cancellationTokenSource.Cancel();
    }
    if (connection)
        co_await connection->DisposeAsync();
}

CancellationToken HubrixBaseClient::ThrowIfCancellationRequested(const State& state,
                                                                 const std::optional<CancellationToken>& token)
{
    // The caller's token replaces the client's; the two are not combined. The resolved token is
    // returned so that an operation keeps the same one even if the source is replaced meanwhile.
    CancellationToken resolved = token ? *token : state.cancellationTokenSource.Token();
    resolved.ThrowIfCancellationRequested();
    return resolved;
}

void HubrixBaseClient::ThrowIfInternetNotReachable(const State& state)
{
    // Without a reachability service the check is skipped.
    if (state.internet && !state.internet->IsInternetReachable())
        throw Platform::InvalidOperationException("Internet is not reachable");
}

Platform::DateTimeOffset HubrixBaseClient::UtcNow()
{
    return Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow());
}

int64_t HubrixBaseClient::MillisecondsDuration(Platform::DateTimeOffset start)
{
    // Integer division drops the fraction: 1.9 ms is reported as 1.
    return (UtcNow() - start).Ticks() / Platform::TimeSpan::TicksPerMillisecond;
}

std::shared_ptr<Platform::Net::HubConnection> HubrixBaseClient::Connection(const State& state)
{
    if (!state.connection)
        throw Platform::InvalidOperationException(NoConnection);
    return state.connection;
}

std::string HubrixBaseClient::UrlText(const State& state)
{
    return state.url ? state.url->Redacted() : std::string();
}

void HubrixBaseClient::InvokeError(State& state, const ServerConnectionErrorEventArgs& e)
{
    if (state.onError.HasHandlers())
        state.onError.Invoke(e);
}

void HubrixBaseClient::InvokeTrace(State& state, const ServerConnectionTraceEventArgs& e)
{
    if (state.onTrace.HasHandlers())
        state.onTrace.Invoke(e);
}

void HubrixBaseClient::InvokeInformation(State& state, const std::string& message)
{
    if (state.onInformation.HasHandlers())
        state.onInformation.Invoke(ServerConnectionMessageEventArgs(message));
}

void HubrixBaseClient::InvokeCompleted(State& state, const ServerConnectionSuccessfulMessageEventArgs& e)
{
    if (state.onCompleted.HasHandlers())
        state.onCompleted.Invoke(e);
}

namespace
{

using State = HubrixBaseClient::State;

// Builds, configures and starts one connection; raises the connection error when that fails.
Task<std::shared_ptr<Platform::Net::HubConnection>> StartNewConnectionAsync(std::shared_ptr<State> state,
                                                                           Platform::Net::Url url,
                                                                           CancellationToken token)
{
    auto start = Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow());
    std::shared_ptr<Platform::Net::HubConnection> connection;
    std::exception_ptr failure;
    try
    {
        token.ThrowIfCancellationRequested();
        Platform::Net::HubConnectionOptions options;
        options.Url = WebSocketAddress(url);
        // Read at every (re)connection, so a reconnection the connection makes by itself after
        // SetAccessToken already carries the new token.
        options.AccessTokenProvider = [weak = std::weak_ptr<State>(state)]() -> std::optional<std::string>
        {
            // Held weakly because the state owns the connection and the connection keeps this
            // provider: a strong reference would be a cycle, and neither would be freed. Once the
            // state is gone no token is given.
            auto state = weak.lock();
            return state ? state->accessToken : std::nullopt;
        };
        options.Headers.Set("Accept-Language", AcceptLanguage(state->language));
        options.RetryPolicy = std::make_shared<HubrixBaseClient::DefaultRetryPolicy>();
        if (state->loggerProvider)
        {
            if (auto logger = state->loggerProvider->CreateLogger(ConnectionLogCategory))
                options.Logger = std::make_shared<Detail::LeveledLoggerAdapter>(std::move(logger), ConnectionLogCategory);
        }
        connection = std::make_shared<Platform::Net::HubConnection>(std::move(options));
        connection->SetServerTimeout(HubrixBaseClient::Timeout);
        connection->SetInvocationTimeout(HubrixBaseClient::InvocationTimeout);
        co_await connection->StartAsync(token);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        // Raised with no method name, since the failure belongs to the connection. When a call
        // caused the reopening, InvokeCoreAsync raises a second error event with the method's
        // name.
        if (state->onError.HasHandlers())
            state->onError.Invoke(ServerConnectionErrorEventArgs(
                "Failed to establish Hubrix connection to URL " + url.Redacted() + ": " + MessageOf(failure), failure,
                std::nullopt, start, Platform::DateTimeOffset(Platform::Engine::WallClock::UtcNow())));
        std::rethrow_exception(failure);
    }
    co_return connection;
}

} // namespace

Task<bool> HubrixBaseClient::TryReconnectAsync(std::shared_ptr<State> state, std::optional<CancellationToken> token)
{
    // Waits for a running attempt to finish before the connection is replaced. Nothing that
    // already holds the semaphore may wait for this.
    co_await state->semaphore.WaitAsync();
    bool connected = false;
    std::exception_ptr failure;
    try
    {
        // Checked after the wait, so a caller's token cancelled while queueing stops the work
        // before the old connection is touched. Without one, the client's token is read only now,
        // so an earlier CancelRunningTasks does not stop this.
        auto resolved = ThrowIfCancellationRequested(*state, token);
        // Emptied before the wait, so the client counts as disconnected while the old connection
        // closes; if the new start fails it stays that way.
        if (auto old = std::exchange(state->connection, nullptr))
        {
            InvokeInformation(*state, "Disposing current Hubrix connection");
            co_await old->DisposeAsync();
        }
        // With no address nothing is opened and the answer is false, not an error.
        if (state->url)
        {
            InvokeInformation(*state, "Starting new Hubrix connection at " + UrlText(*state));
            state->connection = co_await StartNewConnectionAsync(state, *state->url, resolved);
        }
        connected = IsConnected(*state);
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Runs on success and failure alike; a skipped release would leave later calls and
    // reconnections waiting.
    state->semaphore.Release();
    if (failure)
        std::rethrow_exception(failure);
    co_return connected;
}

namespace
{

// One locked hub call with its traces.
Task<> SingleAttemptAsync(std::shared_ptr<State> state, std::shared_ptr<HubrixBaseClient::Invocation> invocation,
                          CancellationToken token);

} // namespace

// Makes at most two attempts. It holds no semaphore itself, because each attempt and the reopening
// between them take it in turn. Failures from the checks, either attempt or the reopening meet in
// the outer catch, which raises one error event and rethrows.
Task<> HubrixBaseClient::InvokeCoreAsync(std::shared_ptr<State> state, std::shared_ptr<Invocation> invocation,
                                         std::optional<CancellationToken> cancellationToken)
{
    const bool withResult = static_cast<bool>(invocation->readResult);
    const std::string& method = invocation->method;
    auto start = UtcNow();
    std::exception_ptr failure;
    try
    {
        InvokeInformation(*state, std::string(withResult ? "Invoking Hubrix method " : "Invoking method ") + method +
                                      " at " + UrlText(*state));
        // Resolved once and used for both attempts and the reopening, so replacing the client's
        // source does not give a cancelled call a new token.
        auto token = ThrowIfCancellationRequested(*state, cancellationToken);
        ThrowIfInternetNotReachable(*state);

        std::exception_ptr first;
        try
        {
            co_await SingleAttemptAsync(state, invocation, token);
        }
        catch (...)
        {
            // Only a call that left the client without a live connection is worth a second
            // attempt: a failure while connected (the server's refusal, a cancellation, a bad
            // result) may have been processed, and is never sent twice.
            if (IsConnected(*state))
                throw;
            // Kept for later because a co_await is not allowed inside a catch handler.
            first = std::current_exception();
        }
        if (!first)
        {
            InvokeCompleted(*state, ServerConnectionSuccessfulMessageEventArgs(
                                        "Hubrix method " + method + " at " + UrlText(*state) +
                                            " has been invoked successfully during " +
                                            std::to_string(MillisecondsDuration(start)) + " ms",
                                        method, start, UtcNow()));
            co_return;
        }

        InvokeInformation(*state, "Attempting to restore Hubrix connection after first invocation of method " +
                                      method + " failed at " + UrlText(*state) + ": " + MessageOf(first));
        // If the reopening throws, its own error ends the call and the first one is known only
        // from the information event above. A false answer, as when no address is set, ends it
        // with the first error.
        bool restored = co_await TryReconnectAsync(state, token);
        if (!restored)
        {
            InvokeInformation(*state, "Failed to restore Hubrix connection at " + UrlText(*state) +
                                          ", rethrowing original exception");
            std::rethrow_exception(first);
        }
        InvokeInformation(*state, "Hubrix connection restored, trying second attempt to invoke method " + method +
                                      " at " + UrlText(*state));
        // A failure here is final, whatever the state of the connection.
        co_await SingleAttemptAsync(state, invocation, token);
        InvokeCompleted(*state, ServerConnectionSuccessfulMessageEventArgs(
                                    "Hubrix method " + method + " at " + UrlText(*state) +
                                        " has been invoked successfully during " +
                                        std::to_string(MillisecondsDuration(start)) + " ms",
                                    method, start, UtcNow()));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The duration runs from the start of the call, so it includes waiting for the semaphore and a
    // reopening.
    InvokeError(*state, ServerConnectionErrorEventArgs("Failed to invoke Hubrix method " + method + " at " +
                                                           UrlText(*state) + " during " +
                                                           std::to_string(MillisecondsDuration(start)) +
                                                           " ms: " + MessageOf(failure),
                                                       failure, method, start, UtcNow()));
    std::rethrow_exception(failure);
}

namespace
{

Task<> SingleAttemptAsync(std::shared_ptr<State> state, std::shared_ptr<HubrixBaseClient::Invocation> invocation,
                          CancellationToken token)
{
    // Held until the answer has come and been read, so a client has one call in flight at a time
    // and the others queue.
    co_await state->semaphore.WaitAsync();
    std::exception_ptr failure;
    try
    {
        token.ThrowIfCancellationRequested();
        const std::string& method = invocation->method;
        if (state->onTrace.HasHandlers())
        {
            // The trace text is built by a callback that shares the invocation, so the work of
            // making it is done only if the text is asked for.
            if (invocation->requestTrace)
                state->onTrace.Invoke(ServerConnectionTraceEventArgs::ForRequest(
                    method, [invocation] { return "Hubrix method " + invocation->method + " request " +
                                                  invocation->requestTrace(); }));
            else
                state->onTrace.Invoke(ServerConnectionTraceEventArgs::MessageOnly(
                    method, [method] { return "Hubrix method " + method + " receives empty request"; }));
        }
        // Looked at under the semaphore: disposal does not take it and may have removed the
        // connection during the wait.
        if (!state->connection)
            throw Platform::InvalidOperationException(NoConnection);
        // NOTE: the call is not held by this coroutine: a connection replaced or disposed
        // meanwhile fails the call instead of living on for it.
        auto call = state->connection->InvokeAsync(method, invocation->argumentJson, token);
        auto result = co_await call;
        if (invocation->readResult)
        {
            // A result that cannot be read throws here and fails the attempt; if the connection is
            // still up, the call is not sent again.
            invocation->readResult(result);
            if (state->onTrace.HasHandlers())
            {
                // Set before the handlers run: a handler may keep the trace callback, which reads
                // the result from the shared slot. ResultOf therefore copies the result out when
                // this is set and moves it otherwise.
                invocation->resultTraced = true;
                state->onTrace.Invoke(ServerConnectionTraceEventArgs::ForResponse(
                    method, [invocation]
                    { return "Hubrix method " + invocation->method + " response " + invocation->resultTrace(); }));
            }
        }
        else if (state->onTrace.HasHandlers())
        {
            state->onTrace.Invoke(ServerConnectionTraceEventArgs::MessageOnly(
                method, [method] { return "Hubrix method " + method + " returns no response"; }));
        }
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Released before the rethrow, because InvokeCoreAsync may go on to TryReconnectAsync, which
    // waits for the same semaphore.
    state->semaphore.Release();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

} // namespace Drapo::Client
