#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Net/Forward.h"
#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/HttpResponse.h"
#include "Platform/Net/Transport/TransportResult.h"
#include "Platform/Net/Url.h"

namespace Platform::Net
{

class TlsClientContext;

// One request on one connection, run on the network thread: resolve, connect, TLS, write the
// request, read the reply, close. Every step runs under the request's deadline; a cancel ends
// it at once. The completion runs exactly once, on the network thread.
class HttpTransport
{
public:
    struct Request
    {
        std::string Method;
        Url Address;
        HttpHeaders Headers;
        std::string Body;
        std::chrono::milliseconds Timeout{100'000};
        // Plain requests under the URL policy may only reach loopback endpoints.
        bool LoopbackEndpointsOnly = true;
        // After a redirect from a remote host: no endpoint on this machine.
        bool RemoteEndpointsOnly = false;
        // When set, the address resolved instead of the host (the request keeps its host).
        std::string ResolveAs;
        size_t MaxResponseBodySize = 256 * 1024 * 1024;
        // Required for https.
        std::shared_ptr<TlsClientContext> Tls;
    };

    using Completion = std::function<void(TransportResult, HttpResponse)>;

    virtual ~HttpTransport() = default;
    // Thread-safe; the completion then reports a cancellation unless it already ran.
    virtual void Cancel() = 0;

    static std::shared_ptr<HttpTransport> Start(NetworkThread& thread, Request request, Completion completion);
};

} // namespace Platform::Net
