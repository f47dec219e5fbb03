#pragma once

// What the three sign-in stand-ins share: the local server whose identity routes issue their
// credentials, and the one test identity of this data folder per provider.

#include "Platform/Tasks/Task.h"

#include <string>

namespace Platform::Sdk::SignIn
{

class IdentityStandIn
{
public:
    // The local server's base address ("http://127.0.0.1:5000/"); a sign-in without one fails.
    static void SetServerBaseUrl(std::string baseUrl);
    static std::string ServerBaseUrl();
    // The identity of `provider` for this data folder: made once and kept in the file
    // "<persistent data>/signin-<provider>" (0600), so a restart signs in as the same player.
    static std::string LocalIdentity(const std::string& provider);
    // Posts `jsonBody` to `path` below the server; answers the reply's body, or fails with
    // InvalidOperationException naming the status (never the body, which may hold a credential).
    static Task<std::string> Post(std::string path, std::string jsonBody);
};

} // namespace Platform::Sdk::SignIn
