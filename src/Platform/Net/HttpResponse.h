#pragma once

#include <string>

#include "Platform/Net/HttpHeaders.h"

namespace Platform::Net
{

// The reply to an HTTP request, whatever its status: a status of 400 or more is a reply, not a
// failure of this layer.
struct HttpResponse
{
    int StatusCode = 0;
    std::string ReasonPhrase;
    HttpHeaders Headers;
    std::string Body;
    // The address that answered (differs from the request's after redirects).
    std::string Url;

    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
};

} // namespace Platform::Net
