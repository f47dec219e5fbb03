#pragma once

#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

#include <string>

namespace Framework::Core::Web
{

// The engine-style web request that reads what a location names: an absolute file path or a
// "file://" address is read from the disk as a file (the application's own files are not
// addresses of a server, and the URL policy does not apply to them); any other address goes to
// the network through the HTTP client, which applies the URL policy and follows up to 32
// redirects, checking each hop. Main thread only.
class WebRequest
{
public:
    // The text at the address. Fails with WebRequestException: a file that cannot be read, a
    // refused or unreachable address, or a reply whose status is not a success (with its status
    // code and text). Cancellation ends it with OperationCanceledException.
    static Platform::Task<std::string> Get(std::string address,
                                           Platform::CancellationToken cancellationToken = {});

    // Whether the address is read from the disk, and the file it names.
    static bool IsFileAddress(const std::string& address);
    static std::string FilePathOf(const std::string& address);
};

} // namespace Framework::Core::Web
