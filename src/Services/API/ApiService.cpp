/*
 * Turns an outgoing description into a web request, sends it and hands the reply's text to a
 * reader, either once or in a retry loop. Both paths go through `Send`, which checks the network
 * and the cancellation source and then builds the request from the shared state. Failures travel
 * back as exceptions: `Send` writes the warning, and the calling coroutine decides on the error
 * line, the popup and a further attempt. The coroutines are static and share ownership of the
 * state, so they do not depend on the service object while they are suspended.
 */
#include "Services/API/ApiService.h"

#include "Framework/Core/Web/WebRequest.h"
#include "Framework/Core/Web/WebRequestException.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Text/PercentEncoding.h"

#include <chrono>

namespace Drapo::ApplicationLayer::API
{

using Framework::Core::Web::WebRequest;
using Framework::Core::Web::WebRequestException;
using Framework::Logger::LoggerExtensions;
using Shared::Models::Common::Bidirectional::Language;

// Each coroutine holds this by `shared_ptr`, so a send still unwinding after the service is
// destroyed can use the logger and the popup handle.
struct ApiService::State
{
    std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> errorHandle;
    // Kept for the settings it owns: the route is read anew for every request.
    std::shared_ptr<ApiProvider::IApiProviderService> apiProviderService;
    ApiProvider::IApiSettings* api = nullptr;
    std::shared_ptr<Platform::ILogger> logger;
    std::shared_ptr<Client::Dependencies::IInternetReachability> reachability;
    // Empty only after `Dispose`; `CancelRunningTasks` replaces the source but never leaves the
    // slot empty.
    std::optional<Platform::CancellationTokenSource> source = Platform::CancellationTokenSource();
    std::optional<std::string> authorizationToken;
    Shared::Models::Common::Bidirectional::Language language =
        static_cast<Shared::Models::Common::Bidirectional::Language>(0);
};

namespace
{

using State = ApiService::State;
using Clock = std::chrono::steady_clock;

// The invariant culture keeps numbers in log lines the same on every machine. Paths go in as
// arguments, not as part of the format.
std::string Text(std::string_view format, const auto&... args)
{
    return Platform::Text::Format(Platform::Text::CultureInfo::InvariantCulture(), format, args...);
}

// Whole milliseconds, cut off rather than rounded: 1.9 ms gives 1. The steady clock is not moved
// by changes to the system time.
int64_t MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// True for no text, for empty text and for white space alone, such as a space and a tab, so no
// bare "Bearer " header is sent.
bool IsBlank(const std::optional<std::string>& text)
{
    return !text || text->find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// "Accept-Language": the value's name, "Default" for 1 (which has two names), its number when it
// has none ("0" before any language is set).
std::string LanguageHeader(Language language)
{
    if (language == Language::Default)
        return "Default";
    if (auto name = Platform::Text::EnumName(language))
        return std::string(*name);
    return std::to_string(static_cast<int>(language));
}

std::string FullPath(const State& state, const std::string& path)
{
    return state.api->GetFullPath(path);
}

// The token of the current source; a cancelled one (or none, after Dispose) fails the call.
Platform::CancellationToken ThrowIfCancellationRequested(const State& state)
{
    if (!state.source || state.source->IsCancellationRequested())
        throw Platform::OperationCanceledException();
    return state.source->Token();
}

// Runs once per send, so a retry picks up a route, token or language that changed since the
// attempt before it.
WebRequest::Request Prepare(const State& state, const ApiService::Outgoing& outgoing)
{
    WebRequest::Request request;
    request.Method = ApiService::NameOf(outgoing.method);
    // The query text is appended as it stands, so it must bring its own "?" or "&".
    request.Url = FullPath(state, outgoing.path) + outgoing.param;
    request.Body = outgoing.body;
    request.Timeout = Platform::TimeSpan::FromSeconds(ApiService::TimeoutSeconds);
    // Also without a body.
    request.Headers.Set("Content-Type", outgoing.contentType);
    if (!IsBlank(state.authorizationToken))
        request.Headers.Set("Authorization", "Bearer " + *state.authorizationToken);
    request.Headers.Set("Accept-Language", LanguageHeader(state.language));
    return request;
}

// `Send` asks this before its warning and `SendOnce` before the error line and popup, so both stay
// silent for the same failures. A failure that holds no `WebRequestException`, such as a
// cancellation, is never passed through.
bool PassedThrough(const ApiService::Outgoing& outgoing, const std::exception_ptr& failure)
{
    if (outgoing.prepared)
        return false;
    const auto* web = Platform::TryGetException<WebRequestException>(failure);
    return web && ((web->ResponseCode() == 403 && outgoing.passForbidden) ||
                   (web->ResponseCode() == 401 && outgoing.passUnauthorized));
}

Platform::Task<WebRequest::Response> Send(std::shared_ptr<State> state, ApiService::Outgoing outgoing)
{
    // Thrown before the try block, so the warning below is not written for it; the calling
    // coroutine does the reporting.
    if (!outgoing.prepared && !state->reachability->IsInternetReachable())
        throw Platform::Net::NetworkException(Platform::Net::NetworkError::ConnectFailed,
                                              "No network connection");
    // The token belongs to the source in force now. A source put in place later does not affect
    // this send, which ends only with its own.
    auto token = ThrowIfCancellationRequested(*state);
    auto request = Prepare(*state, outgoing);
    std::exception_ptr failure;
    try
    {
        co_return co_await WebRequest::Send(std::move(request), token);
    }
    catch (const WebRequestException&)
    {
        // Other exception types leave directly, without the warning below.
        failure = std::current_exception();
    }
    if (!PassedThrough(outgoing, failure))
        LoggerExtensions::LogWarningException(
            state->logger.get(), ApiService::LogTag, failure,
            outgoing.prepared
                ? std::string("Failed to complete web request")
                : "Failed to complete web request: " + std::string(ApiService::NameOf(outgoing.method)) +
                      " " + FullPath(*state, outgoing.path));
    std::rethrow_exception(failure);
}

// The error line is written in every case, but a cancellation brings no popup, as it is no sign of
// a server problem.
void HandleException(const State& state, const std::exception_ptr& failure, const std::string& label)
{
    LoggerExtensions::LogErrorException(state.logger.get(), ApiService::LogTag, failure,
                                        "Server API request failed on path: " + label);
    if (!Platform::IsCancellation(failure))
        state.errorHandle->ShowReloadPopup();
}

// A finished reply with another status than 200: the popup and the status line, then a failure
// that carries the status (the caller must not read a record that is not there).
[[noreturn]] void UnexpectedStatus(const State& state, WebRequest::Response& response)
{
    state.errorHandle->ShowReloadPopup();
    LoggerExtensions::LogError(state.logger.get(), response.StatusLine);
    throw WebRequestException(response.StatusLine, response.ResponseCode, std::move(response.Text));
}

// Runs while a failure is being handled. An exception from joining the path would replace that
// failure, so the bare path is used instead.
std::string Label(const State& state, const ApiService::Outgoing& outgoing)
{
    std::string verb = outgoing.labelVerb.empty() ? ApiService::NameOf(outgoing.method) : outgoing.labelVerb;
    try
    {
        return verb + " " + FullPath(state, outgoing.path);
    }
    catch (...)
    {
        return verb + " " + outgoing.path;
    }
}

} // namespace

const char* ApiService::NameOf(ApiMethod method)
{
    switch (method)
    {
    case ApiMethod::POST:
        return "POST";
    case ApiMethod::GET:
        return "GET";
    case ApiMethod::PUT:
        return "PUT";
    case ApiMethod::DELETE:
        return "DELETE";
    case ApiMethod::PATCH:
        return "PATCH";
    }
    // Reached only by a value outside the enumerators.
    return "GET";
}

// The provider service is used here and must not be null; a null logger is replaced by the default
// one.
ApiService::ApiService(std::shared_ptr<Api::WebErrorHandler::IWebErrorHandle> errorHandle,
                       std::shared_ptr<ApiProvider::IApiProviderService> apiProviderService,
                       std::shared_ptr<Platform::ILogger> logger,
                       std::shared_ptr<Client::Dependencies::IInternetReachability> internetReachability)
    : _state(std::make_shared<State>())
{
    _state->errorHandle = std::move(errorHandle);
    _state->apiProviderService = std::move(apiProviderService);
    // Must follow the move into the state, which keeps the owner of this reference alive as long
    // as the pointer.
    _state->api = &_state->apiProviderService->GetSettings();
    _state->logger = logger ? std::move(logger) : Platform::DefaultLoggerShared();
    _state->reachability = std::move(internetReachability);
}

ApiService::~ApiService()
{
    Dispose();
}

const std::optional<std::string>& ApiService::AuthorizationToken() const
{
    return _state->authorizationToken;
}

void ApiService::SetAuthorizationToken(std::optional<std::string> token)
{
    _state->authorizationToken = std::move(token);
}

Shared::Models::Common::Bidirectional::Language ApiService::Language() const
{
    return _state->language;
}

void ApiService::SetLanguage(Shared::Models::Common::Bidirectional::Language language)
{
    _state->language = language;
}

Platform::Task<> ApiService::Get(std::string path, bool doNotHandleExceptionIfForbidden,
                                 bool doNotHandleExceptionIfUnauthorized)
{
    Outgoing outgoing{ApiMethod::GET, std::move(path)};
    outgoing.passForbidden = doNotHandleExceptionIfForbidden;
    outgoing.passUnauthorized = doNotHandleExceptionIfUnauthorized;
    // Without a reader, `SendOnce` does not check for status 200, so a 204, for example, completes
    // the call normally.
    return SendOnce(_state, std::move(outgoing), nullptr);
}

Platform::Task<> ApiService::Post(std::string path)
{
    return SendOnce(_state, {ApiMethod::POST, std::move(path)}, nullptr);
}

// After `Dispose` this does nothing, so it cannot bring a disposed service back to life.
void ApiService::CancelRunningTasks()
{
    if (!_state->source)
        return;
    // The fresh source is in place before the sends in flight end.
    auto running = std::exchange(*_state->source, Platform::CancellationTokenSource());
    running.Cancel();
    running.Dispose();
}

void ApiService::Dispose()
{
    if (!_state->source)
        return;
    // The slot is emptied before the cancel, so code resumed by it finds no source and cannot
    // start a new send. A second call returns at the check above, which lets the destructor call
    // this again.
    auto running = std::move(*_state->source);
    _state->source.reset();
    running.Cancel();
    running.Dispose();
}

// Ends in one of three ways: success, a failure already reported or passed through, or a failure
// reported here. The last two rethrow the same exception to the caller.
Platform::Task<> ApiService::SendOnce(std::shared_ptr<State> state, Outgoing outgoing, Reader read)
{
    std::exception_ptr failure;
    bool handled = false;
    try
    {
        // Passes a copy, because `outgoing` is needed again below for the label and the
        // pass-through flags.
        auto response = co_await Send(state, outgoing);
        if (response.ResponseCode != SuccessCode && read)
        {
            handled = true;
            UnexpectedStatus(*state, response);
        }
        // An exception from the reader lands in the catch below with `handled` still false, so an
        // unreadable reply gets the error line and popup too.
        if (read)
            read(std::move(response.Text));
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (!handled && !PassedThrough(outgoing, failure))
        HandleException(*state, failure, Label(*state, outgoing));
    std::rethrow_exception(failure);
}

// Each round sends, reads and returns on success; a failure either ends the call or leads to a
// wait and another round. Since an unreadable reply also counts as a failed attempt, the server
// can receive the same request more than once.
Platform::Task<> ApiService::SendWithAttempts(std::shared_ptr<State> state, Outgoing outgoing, Reader read,
                                              bool form, bool logTime)
{
    const std::string verb = NameOf(outgoing.method);
    int attempts = 0;
    while (true)
    {
        auto started = Clock::now();
        std::exception_ptr failure;
        bool handled = false;
        try
        {
            auto response = co_await Send(state, outgoing);
            if (logTime)
                state->logger->Log(LogTag, Text("{0} {1}    ", verb, FullPath(*state, outgoing.path)) +
                                               Text("HTTP time: ⏱ {0} ms", MillisecondsSince(started)));
            // Restarted so that the parsing time leaves out the transfer. If reading fails, the
            // failure time below is therefore counted from the reply's arrival, not from the send.
            started = Clock::now();
            if (response.ResponseCode != SuccessCode)
            {
                handled = true;
                UnexpectedStatus(*state, response);
            }
            read(std::move(response.Text));
            if (logTime)
                state->logger->Log(LogTag, Text("{0} {1}{2}", verb, FullPath(*state, outgoing.path), "\n") +
                                               Text("Parsing time: ⏱ {0} ms", MillisecondsSince(started)));
        }
        catch (...)
        {
            // Only stored here, because a coroutine may not `co_await` inside a catch handler and
            // the retry has to wait.
            failure = std::current_exception();
        }
        if (!failure)
            co_return;
        // The popup of a reply with another status was shown already: it is not tried again.
        if (handled)
            std::rethrow_exception(failure);
        // `Send` has already warned about a `WebRequestException`; this covers the other kinds,
        // such as a reply that does not parse.
        if (!form && !Platform::TryGetException<WebRequestException>(failure))
            state->logger->LogWarning(LogTag,
                                      Platform::VisitException(failure, [](const std::exception& e)
                                                               { return Platform::ExceptionMessage(e); }));
        if (!form && logTime)
            state->logger->Log(LogTag, Text("{0} {1}{2}", verb, FullPath(*state, outgoing.path), "\n") +
                                           Text("Failure time: ⏱ {0} ms", MillisecondsSince(started)));
        // `attempts` counts the failures already followed by a retry. With `MaxAttempts` 3 it is
        // 0, 1 and 2 at the first three failures, which go on, and 3 at the fourth, where 3 > 2
        // ends the call: four sends and three waits.
        if (attempts > MaxAttempts - 1)
        {
            HandleException(*state, failure, Label(*state, outgoing));
            std::rethrow_exception(failure);
        }
        attempts += 1;
        std::string fullPath;
        // An exception from joining the path would leave the loop and give up the remaining
        // attempts for the sake of a log line.
        try
        {
            fullPath = FullPath(*state, outgoing.path);
        }
        catch (...)
        {
            fullPath = outgoing.path;
        }
        if (form)
            LoggerExtensions::LogWarning(
                state->logger.get(),
                Text("Failed to POST {0}{1}Number of attempts: {2}", fullPath, "\n", attempts));
        else
            state->logger->LogWarning(LogTag, Text("Failed to {0} {1}    ", verb, fullPath) +
                                                  Text("Number of attempts: {0}", attempts));
        // The wait takes no token: a cancellation of the sends does not end the attempts.
        co_await Platform::Delay(DelayBetweenAttempts, Platform::DelayType::Realtime);
    }
}

// Fields keep their order and repeated names are all sent. For example, ("a", "1&2") and ("b", "")
// give "a=1%262&b=". An empty list gives an empty string, which means no body.
std::string ApiService::FormBody(const FormContent& content)
{
    std::string body;
    for (const auto& [name, value] : content)
    {
        // The first field always adds at least "=", so a non-empty body reliably means that a
        // separator is due.
        if (!body.empty())
            body += '&';
        body += Platform::Text::PercentEncoding::EscapeDataString(name);
        body += '=';
        body += Platform::Text::PercentEncoding::EscapeDataString(value);
    }
    return body;
}

// Every member, the first included, starts with "&", so the result continues a query rather than
// opening one: Take 10 and Skip 5 give "&Take=10&Skip=5". Names go in unencoded; only values are
// escaped.
std::string ApiService::QueryText(const std::vector<std::pair<std::string_view, std::string>>& members)
{
    std::string query;
    for (const auto& [name, value] : members)
    {
        query += '&';
        query += name;
        query += '=';
        query += Platform::Text::PercentEncoding::EscapeDataString(value);
    }
    return query;
}

} // namespace Drapo::ApplicationLayer::API
