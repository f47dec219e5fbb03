#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/Net/Forward.h"
#include "Platform/Net/HttpRequest.h"
#include "Platform/Net/HttpResponse.h"
#include "Platform/Net/TlsSettings.h"
#include "Platform/Net/UrlPolicy.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

namespace Platform::Net
{

struct HttpClientOptions
{
    UrlPolicy Policy;
    TlsSettings Tls;
    size_t MaxResponseBodySize = 256 * 1024 * 1024;
    // Host names answered with a fixed address instead of by the resolver, as curl's --resolve
    // does: the request keeps the name in its address, Host header and TLS check. Tests use it to
    // reach a local server under a name that is not loopback.
    std::map<std::string, std::string, std::less<>> FixedAddresses;
    // Null: the process's network thread.
    std::shared_ptr<NetworkThread> Thread;
};

// HTTP and HTTPS requests on the network thread, completed on the main thread.
//
// `SendAsync` checks the address against the URL policy before anything else, then runs the
// exchange on one new connection (TLS with peer verification, SNI and the host-name check).
// Redirects are followed only when the request asks, each hop checked by the policy again; a hop
// to another origin drops `Authorization` and `Cookie`, and a remote host cannot redirect to this
// machine (a loopback address, or a name that resolves to one, is refused). Any status is a reply; the task fails with NetworkException for an address the policy refuses or a
// transport failure, TimeoutException when the request's time-out passes, and
// OperationCanceledException when the token is cancelled (inside the Cancel call). Texts of these
// failures name the address without its query and never hold a body or a header value.
//
// Destroying the client cancels what it still runs. Main-thread only.
class HttpClient
{
public:
    explicit HttpClient(HttpClientOptions options = {});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken cancellationToken = {});

    // The client's state, shared with its requests in flight (defined in the .cpp).
    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace Platform::Net
