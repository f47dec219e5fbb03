/*
 * Fetches text from a disk file or over HTTP, and runs single exchanges with a server under a
 * deadline. `Get` picks `ReadFile` or `Download` by the address's prefix, while `Send` hands
 * everything to `Exchange`. Both network coroutines turn network and time-out errors into
 * WebRequestException with code 0 and let the caller's cancellation through. They part on status:
 * `Download` rejects any non-success reply, `Exchange` only codes of 400 and up.
 */
#include "Framework/Core/Web/WebRequest.h"

#include "Framework/Core/Web/WebRequestException.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Text/PercentEncoding.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Tasks/CancellationTokenSource.h"

#include <fstream>
#include <sstream>

namespace Framework::Core::Web
{

namespace
{

constexpr std::string_view FileScheme = "file://";

// Reads the whole file before returning, so the task is already complete and the calling thread
// waits for the disk. An unreadable file is reported through the task, not thrown at the call.
Platform::Task<std::string> ReadFile(std::string address)
{
    const std::string path = WebRequest::FilePathOf(address);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    if (file)
        text << file.rdbuf();
    // For an empty file the insertion sets the fail bit on `text`, not on `file`, so the result is
    // an empty string and not an error.
    if (!file || file.bad())
        return Platform::Task<std::string>::FromException(
            std::make_exception_ptr(WebRequestException("Cannot read file: " + path, 0)));
    return Platform::Task<std::string>::FromResult(text.str());
}

Platform::Task<std::string> Download(std::string address, Platform::CancellationToken cancellationToken)
{
    Platform::Net::HttpRequest request;
    request.Method = "GET";
    request.Url = address;
    // As the engine's web request does: a file host may answer with a redirect.
    request.FollowRedirects = true;
    request.MaxRedirects = 32;
    // The client lives in this frame until the reply (or the failure) is in.
    Platform::Net::HttpClient client;
    std::exception_ptr failure;
    Platform::Net::HttpResponse response;
    try
    {
        response = co_await client.SendAsync(std::move(request), cancellationToken);
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Rethrown unchanged, so a cancelled caller sees the cancellation and not a
        // WebRequestException.
        throw;
    }
    catch (const Platform::Net::NetworkException& e)
    {
        failure = std::make_exception_ptr(WebRequestException(e.Message(), 0, {}, std::current_exception()));
    }
    catch (const Platform::TimeoutException&)
    {
        failure =
            std::make_exception_ptr(WebRequestException("Request timeout", 0, {}, std::current_exception()));
    }
    if (failure)
        std::rethrow_exception(failure);
    if (!response.IsSuccessStatusCode())
        throw WebRequestException("HTTP/1.1 " + std::to_string(response.StatusCode) + " " +
                                      response.ReasonPhrase,
                                  response.StatusCode, std::move(response.Body));
    co_return std::move(response.Body);
}

std::string StatusLineOf(const Platform::Net::HttpResponse& response)
{
    return "HTTP/1.1 " + std::to_string(response.StatusCode) + " " + response.ReasonPhrase;
}

// Ends the exchange's own sources however the exchange ends: the deadline's timer stops and the
// link to the caller's token goes.
struct SourcesGuard
{
    // Held by reference, so the guard must be declared after both sources, as `Exchange` does: it
    // is then destroyed before them.
    Platform::CancellationTokenSource& deadline;
    Platform::CancellationTokenSource& linked;
    ~SourcesGuard()
    {
        linked.Dispose();
        deadline.Dispose();
    }
};

Platform::Task<WebRequest::Response> Exchange(WebRequest::Request request,
                                              Platform::CancellationToken cancellationToken)
{
    Platform::CancellationTokenSource deadline;
    // Started before the client exists, so its set-up counts too. With the default 60 seconds this
    // fires at 60, ahead of the client's own bound of 61.
    deadline.CancelAfter(request.Timeout);
    // Cancelled by whichever comes first, the caller or the deadline, so one token passed to
    // `SendAsync` serves both.
    auto linked =
        Platform::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken, deadline.Token());
    SourcesGuard guard{deadline, linked};

    Platform::Net::HttpRequest http;
    // Only the moved members are given up here; `request.Timeout`, `MaxResponseBytes` and `Tls`
    // are still read further down.
    http.Method = std::move(request.Method);
    http.Url = std::move(request.Url);
    http.Headers = std::move(request.Headers);
    http.Body = std::move(request.Body);
    // The network thread's own bound stays behind the main thread's deadline: it only ends an
    // exchange whose frames have stopped.
    http.Timeout = request.Timeout + Platform::TimeSpan::FromSeconds(1);
    http.FollowRedirects = false;
    Platform::Net::HttpClientOptions options;
    options.MaxResponseBodySize = request.MaxResponseBytes;
    options.Tls = std::move(request.Tls);
    // The client lives in this frame until the reply (or the failure) is in.
    Platform::Net::HttpClient client(std::move(options));
    std::exception_ptr failure;
    Platform::Net::HttpResponse response;
    try
    {
        response = co_await client.SendAsync(std::move(http), linked.Token());
    }
    catch (const Platform::OperationCanceledException&)
    {
        // Both causes arrive as the same exception, so the caller's own token decides. If it was
        // cancelled, the cancellation passes on, even when the deadline has fired too; otherwise
        // the deadline ended the exchange and it becomes "Request timeout".
        if (cancellationToken.IsCancellationRequested())
            throw;
        failure =
            std::make_exception_ptr(WebRequestException("Request timeout", 0, {}, std::current_exception()));
    }
    catch (const Platform::Net::NetworkException& e)
    {
        failure = std::make_exception_ptr(WebRequestException(e.Message(), 0, {}, std::current_exception()));
    }
    catch (const Platform::TimeoutException&)
    {
        failure =
            std::make_exception_ptr(WebRequestException("Request timeout", 0, {}, std::current_exception()));
    }
    if (failure)
        std::rethrow_exception(failure);
    // A 302 is therefore returned as a normal response, while a 404 throws with the reply's body
    // as the exception's text.
    if (response.StatusCode >= 400)
        throw WebRequestException(StatusLineOf(response), response.StatusCode, std::move(response.Body));
    co_return WebRequest::Response{response.StatusCode, StatusLineOf(response), std::move(response.Body)};
}

} // namespace

Platform::Task<WebRequest::Response> WebRequest::Send(Request request,
                                                      Platform::CancellationToken cancellationToken)
{
    return Exchange(std::move(request), std::move(cancellationToken));
}

std::string WebRequest::EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields)
{
    std::string body;
    for (const auto& [name, value] : fields)
    {
        // After the first pair the body holds at least "=", so this test is right even for an
        // empty name. The fields {"a", "x&y"} and {"b", ""} give "a=x%26y&b=".
        if (!body.empty())
            body += '&';
        body += Platform::Text::PercentEncoding::EscapeDataString(name);
        body += '=';
        body += Platform::Text::PercentEncoding::EscapeDataString(value);
    }
    return body;
}

bool WebRequest::IsFileAddress(const std::string& address)
{
    return address.starts_with('/') || address.starts_with(FileScheme);
}

std::string WebRequest::FilePathOf(const std::string& address)
{
    if (!address.starts_with(FileScheme))
        return address;
    // Locations put the path after the scheme as it is, so it is taken back as it is.
    return address.substr(FileScheme.size());
}

Platform::Task<std::string> WebRequest::Get(std::string address,
                                            Platform::CancellationToken cancellationToken)
{
    if (IsFileAddress(address))
        return ReadFile(std::move(address));
    return Download(std::move(address), std::move(cancellationToken));
}

} // namespace Framework::Core::Web
