#pragma once

#include <string_view>

#include "Platform/Net/Url.h"

namespace Platform::Net
{

// The one rule for server addresses: https and wss always; http and ws only for loopback hosts,
// unless the developer setting allows plain connections to other hosts. Every client of this
// room checks it before it resolves or connects, and again at every redirect.
//
// For a loopback address the policy also holds after name resolution: a plain connection goes
// only to loopback endpoints, so "localhost" cannot be pointed elsewhere.
class UrlPolicy
{
public:
    // The rule as shipped.
    UrlPolicy() = default;

    // The developer setting: plain http and ws to any host.
    static UrlPolicy AllowingInsecureRemoteHosts();

    bool AllowsInsecureRemoteHosts() const { return _allowInsecureRemote; }

    // True when the scheme is one of https, wss, http, ws and the rule above accepts the address.
    bool IsAllowed(const Url& url) const;
    // True when a plain connection to this address must stay on loopback endpoints.
    bool RequiresLoopbackEndpoints(const Url& url) const;

    // Parses and checks; throws NetworkException (InvalidAddress or RefusedByPolicy) whose
    // message shows only the redacted address.
    Url Check(std::string_view address) const;
    void Check(const Url& url) const;

private:
    bool _allowInsecureRemote = false;
};

} // namespace Platform::Net
