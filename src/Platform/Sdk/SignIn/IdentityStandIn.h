#pragma once

// What the three sign-in stand-ins share: the local server whose identity routes issue their
// credentials, and the one test identity of this data folder per provider. The composition root
// makes one for the server the run was started with and hands it to the stand-ins; nothing
// process-wide holds the address.

#include "Platform/Tasks/Task.h"

#include <string>

namespace Platform::Sdk::SignIn
{

class IdentityStandIn
{
public:
    // `serverBaseUrl`: the local server's base address ("http://127.0.0.1:5000/", a missing
    // trailing slash is added); empty: no server, and every sign-in fails.
    explicit IdentityStandIn(std::string serverBaseUrl);

    const std::string& ServerBaseUrl() const { return _serverBaseUrl; }
    // The identity of `provider` for this data folder: made once and kept in the file
    // "<persistent data>/signin-<provider>" (0600), so a restart signs in as the same player.
    static std::string LocalIdentity(const std::string& provider);
    // Posts `jsonBody` to `path` below the server; answers the reply's body, or fails with
    // InvalidOperationException naming the status (never the body, which may hold a credential).
    // The request does not depend on this object once started.
    Task<std::string> Post(std::string path, std::string jsonBody) const;

private:
    std::string _serverBaseUrl;
};

} // namespace Platform::Sdk::SignIn
