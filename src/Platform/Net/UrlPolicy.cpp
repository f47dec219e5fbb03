/*
 * Decides by scheme and host whether an address may be used; the text form of Check parses first
 * and then applies the same test as the Url form.
 */
#include "Platform/Net/UrlPolicy.h"

#include "Platform/Net/NetworkException.h"

namespace Platform::Net
{

UrlPolicy UrlPolicy::AllowingInsecureRemoteHosts()
{
    UrlPolicy policy;
    policy._allowInsecureRemote = true;
    return policy;
}

bool UrlPolicy::IsAllowed(const Url& url) const
{
    const auto& scheme = url.Scheme();
    if (scheme == "https" || scheme == "wss")
        return true;
    if (scheme == "http" || scheme == "ws")
        return _allowInsecureRemote || url.IsLoopback();
    // Other schemes are refused even when insecure remote hosts are allowed.
    return false;
}

bool UrlPolicy::RequiresLoopbackEndpoints(const Url& url) const
{
    // Looks at the scheme and the setting, not the host, so callers pass an address that IsAllowed
    // accepts.
    return !url.IsSecure() && !_allowInsecureRemote;
}

Url UrlPolicy::Check(std::string_view address) const
{
    Url url = Url::Parse(address);
    Check(url);
    return url;
}

void UrlPolicy::Check(const Url& url) const
{
    if (!IsAllowed(url))
        throw NetworkException(NetworkError::RefusedByPolicy,
                               "The URL policy refuses " + url.Redacted() +
                                   ": only https and wss, or http and ws to a loopback host, are allowed.");
}

} // namespace Platform::Net
