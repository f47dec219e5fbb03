#pragma once

#include <string>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Net/HttpHeaders.h"

namespace Platform::Net
{

// One HTTP request as the caller describes it.
struct HttpRequest
{
    // Any verb ("GET", "POST", "PATCH", ...), sent as written.
    std::string Method = "GET";
    // Absolute http or https address, checked against the URL policy before anything is sent.
    std::string Url;
    HttpHeaders Headers;
    std::string Body;
    // The whole exchange (resolution, connection, TLS, request and reply) must end within it.
    TimeSpan Timeout = TimeSpan::FromSeconds(100);
    // Redirects are followed only when asked, each hop checked by the URL policy.
    bool FollowRedirects = false;
    int MaxRedirects = 10;
};

} // namespace Platform::Net
