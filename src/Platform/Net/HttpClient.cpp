/*
 * Runs an HTTP request as a main-thread coroutine that loops over redirects, with one transport
 * exchange per hop on the network thread. Checks of the fields and the address come before the
 * first exchange, and one deadline spans all hops. The coroutine shares the client's state, so it
 * can outlive the client object, whose destructor cancels it through a linked token.
 */
#include "Platform/Net/HttpClient.h"

#include <chrono>

#include "Platform/Core/MainThread.h"
#include "Platform/Net/NetworkException.h"
#include "Platform/Net/NetworkThread.h"
#include "Platform/Net/Transport/HttpTransport.h"
#include "Platform/Net/Transport/TlsContext.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace Platform::Net
{

struct HttpClient::State
{
    HttpClientOptions options;
    std::shared_ptr<NetworkThread> thread;
    // Cancelled when the client goes: what it still runs ends as cancelled.
    CancellationTokenSource lifetime;
};

namespace
{

using SteadyClock = std::chrono::steady_clock;

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The port counts too: the same host on ports 8080 and 8081 is two origins.
bool SameOrigin(const Url& a, const Url& b)
{
    return a.Scheme() == b.Scheme() && a.Host() == b.Host() && a.Port() == b.Port();
}

// Refuses fields that could break the request's framing. The texts name the header field at most,
// never its value.
void Validate(const HttpRequest& request)
{
    if (!HttpHeaders::IsValidName(request.Method))
        throw ArgumentException("The HTTP method is not a valid token.");
    for (const auto& [name, value] : request.Headers)
    {
        if (!HttpHeaders::IsValidName(name))
            throw ArgumentException("A header field name is not a valid token.");
        if (!HttpHeaders::IsValidValue(value))
            throw ArgumentException("The value of the header field " + name + " holds a control character.");
    }
    if (request.Timeout <= TimeSpan::Zero())
        throw ArgumentOutOfRangeException("The time-out of a request must be positive.");
}

// One exchange on the network thread; the transport completes the source from there and the
// awaiter resumes on the main thread.
Task<HttpResponse> SendOnce(std::shared_ptr<NetworkThread> thread, HttpTransport::Request request,
                            CancellationToken cancellationToken)
{
    // The completion and the cancellation hook both hold this source and may race; the Try calls
    // let the first one decide the outcome and ignore the other.
    TaskCompletionSource<HttpResponse> source;
    auto transport = HttpTransport::Start(*thread, std::move(request), [source](TransportResult result, HttpResponse response) {
        if (result.Ok())
            source.TrySetResult(std::move(response));
        else
            source.TrySetException(result.ToException());
    });
    auto registration = cancellationToken.RegisterOnMainThread([source, transport] {
        // NOTE: the task ends first, here on the main thread (inside the Cancel call); only then
        // is the exchange stopped, whose own report from the network thread then finds the task
        // already ended.
        source.TrySetCanceled();
        transport->Cancel();
    });
    HttpResponse response = co_await source.Task();
    co_return response;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle at the first co_await.
Task<HttpResponse> Send(std::shared_ptr<HttpClient::State> state, HttpRequest request, CancellationToken cancellationToken)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    cancellationToken.ThrowIfCancellationRequested();
    Validate(request);
    const auto& policy = state->options.Policy;
    Url url = policy.Check(request.Url);
    // Ticks are 100 ns, so ten make a microsecond: 100 s is 1,000,000,000 ticks, or 100,000,000
    // microseconds. The steady clock keeps changes of the device's date from moving the deadline.
    auto deadline = SteadyClock::now() + std::chrono::microseconds(request.Timeout.Ticks() / 10);
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(cancellationToken, state->lifetime.Token());

    bool redirectedFromRemote = false;
    for (int hop = 0;; ++hop)
    {
        // Each hop gets only what the earlier ones left: after 30 s of a 100 s time-out, the next
        // has 70 s. The cast drops fractions, so less than a millisecond left counts as none.
        auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (remaining.count() <= 0)
            throw TimeoutException("HTTP " + request.Method + " " + url.Redacted() + ": no reply within the time-out");

        HttpTransport::Request exchange;
        exchange.Method = request.Method;
        exchange.Address = url;
        // Copied, not moved, since a later hop may send the same headers and body again.
        exchange.Headers = request.Headers;
        exchange.Body = request.Body;
        exchange.Timeout = remaining;
        exchange.LoopbackEndpointsOnly = policy.RequiresLoopbackEndpoints(url);
        // The check of the redirect's address below sees only the name; this flag carries the rule
        // to the transport, where the name's resolved endpoints are known.
        exchange.RemoteEndpointsOnly = redirectedFromRemote;
        if (auto fixed = state->options.FixedAddresses.find(url.Host()); fixed != state->options.FixedAddresses.end())
            exchange.ResolveAs = fixed->second;
        exchange.MaxResponseBodySize = state->options.MaxResponseBodySize;
        if (url.IsSecure())
            exchange.Tls = TlsClientContext::ForSettings(state->options.Tls);

        HttpResponse response = co_await SendOnce(state->thread, std::move(exchange), linked.Token());
        if (!request.FollowRedirects || !IsRedirect(response.StatusCode))
            co_return response;
        auto location = response.Headers.Get("Location");
        if (!location)
            co_return response;
        // `hop` counts the redirects already followed. With a limit of 10, hops 0 to 9 may each
        // lead on and a redirect answered at hop 10 fails, so at most 11 exchanges run; a limit of
        // 0 fails on the first redirect.
        if (hop >= request.MaxRedirects)
            throw NetworkException(NetworkError::ProtocolError,
                                   "HTTP " + request.Method + " " + url.Redacted() + ": more than " +
                                       std::to_string(request.MaxRedirects) + " redirects");
        // Resolved against the current address, so a relative Location works and follows the
        // latest hop, not the first.
        auto next = url.Resolve(*location);
        if (!next)
            throw NetworkException(NetworkError::ProtocolError,
                                   "HTTP " + request.Method + " " + url.Redacted() + ": the redirect names no valid address");
        policy.Check(*next);
        // A remote host must not steer the client to services of this machine.
        if (!url.IsLoopback() && next->IsLoopback())
            throw NetworkException(NetworkError::RefusedByPolicy,
                                   "HTTP " + request.Method + " " + url.Redacted() +
                                       ": a redirect from a remote host to this machine is refused");

        // The verb after a redirect: 303 always reads, and so do 301 and 302 after a POST (as
        // every client does); 307 and 308 repeat the request as it was.
        int status = response.StatusCode;
        // So a PUT answered with 303 becomes a GET, while a PUT answered with 302 stays a PUT with
        // its body.
        if ((status == 303 && request.Method != "HEAD") || ((status == 301 || status == 302) && request.Method == "POST"))
        {
            request.Method = "GET";
            request.Body.clear();
            request.Headers.Remove("Content-Type");
        }
        // Credentials go only to the origin they were given for.
        if (!SameOrigin(url, *next))
        {
            // Removed from the request itself, so a later hop back to the first origin does not
            // carry them again.
            request.Headers.Remove("Authorization");
            request.Headers.Remove("Cookie");
        }
        // Must be read before `url` moves on: it describes the host that sent the redirect, not
        // the one it names.
        redirectedFromRemote = !url.IsLoopback();
        url = *next;
    }
}

} // namespace

HttpClient::HttpClient(HttpClientOptions options) : _state(std::make_shared<State>())
{
    // Read before the next line moves the options away.
    _state->thread = options.Thread ? options.Thread : NetworkThread::Shared();
    _state->options = std::move(options);
}

HttpClient::~HttpClient()
{
    _state->lifetime.Cancel();
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken cancellationToken)
{
    return Send(_state, std::move(request), std::move(cancellationToken));
}

} // namespace Platform::Net
