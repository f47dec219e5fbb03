#pragma once

#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/HttpHeaders.h"
#include "Platform/Net/TlsSettings.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Framework::Core::Web
{

// The engine-style web request, in two forms. Main thread only.
//
// `Get` reads what a location names: an absolute file path or a "file://" address is read from
// the disk as a file (the application's own files are not addresses of a server, and the URL
// policy does not apply to them); any other address goes to the network through the HTTP client,
// which applies the URL policy and follows up to 32 redirects, checking each hop.
//
// `Send` is one exchange with a server: any verb, header fields and a body, a time-out on the
// main thread's replaceable real-time clock (a frame at or after the deadline aborts the
// request), no redirects followed (a redirect is a reply like any other). It completes with any
// reply below 400; a reply of 400 or more, a refused or unreachable address, a connection error,
// the time-out and a reply that cannot be read (one larger than `MaxResponseBytes` included)
// fail it with WebRequestException (code 0 without a reply; the error text names the address
// without its query, never a body or a header value). Cancelling the token ends it with
// OperationCanceledException inside the Cancel call.
class WebRequest
{
public:
    struct Request
    {
        // Sent as written ("GET", "POST", "PATCH", ...).
        std::string Method = "GET";
        // An absolute http or https address, checked by the URL policy before anything is sent.
        std::string Url;
        Platform::Net::HttpHeaders Headers;
        std::string Body;
        Platform::TimeSpan Timeout = Platform::TimeSpan::FromSeconds(60);
        size_t MaxResponseBytes = 256 * 1024 * 1024;
        // Certificates trusted beyond the system's (a test's local server).
        Platform::Net::TlsSettings Tls;
    };

    struct Response
    {
        int64_t ResponseCode = 0;
        // The status line ("HTTP/1.1 204 No Content").
        std::string StatusLine;
        std::string Text;
    };

    // The text at the address. Fails with WebRequestException: a file that cannot be read, a
    // refused or unreachable address, or a reply whose status is not a success (with its status
    // code and text). Cancellation ends it with OperationCanceledException.
    static Platform::Task<std::string> Get(std::string address,
                                           Platform::CancellationToken cancellationToken = {});

    static Platform::Task<Response> Send(Request request, Platform::CancellationToken cancellationToken = {});

    // A form body (application/x-www-form-urlencoded): each name and value percent-encoded,
    // "name=value" pairs joined by "&" in the given order.
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);

    // Whether the address is read from the disk, and the file it names.
    static bool IsFileAddress(const std::string& address);
    static std::string FilePathOf(const std::string& address);
};

} // namespace Framework::Core::Web
