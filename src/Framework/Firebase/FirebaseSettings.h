#pragma once

#include "Framework/Configs/BuildSettings.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"

#include <optional>
#include <string>

namespace Framework::Firebase
{

// The outside services' settings of a run, from the build settings file (sections "Firebase" and
// "SignInWithApple", see BuildSettings.h): where the stand-ins find their services (by default
// the game server the client was started with) and what the Sign in with Apple token revocation
// needs. The revocation's client secret is a secret: it is never logged. Immutable once read.
struct FirebaseSettings
{
    // The remote configuration document.
    std::string RemoteConfigUrl;
    // The sign-in exchange ("signIn" and "token" below it).
    std::string AuthenticationUrl;
    // host[:port] of the revocation address "https://<host>/auth/revoke"; the three are needed
    // together.
    std::optional<std::string> AppleRevokeTokenHost;
    std::optional<std::string> AppleClientId;
    std::optional<std::string> AppleClientSecret;
    // The HTTP client's options for the revocation request (a test trusts its local server's
    // certificate here).
    Platform::Net::HttpClientOptions AppleRevocationHttp;

    // `serverAddress`: the game server's address the client was started with ("--server", else
    // the built-in local server).
    static FirebaseSettings Read(const Configs::BuildSettings& settings, const std::string& serverAddress);

    // The stand-ins' options for these addresses.
    Platform::Sdk::Firebase::AppOptions AppOptions() const;
    // Hands the addresses to the stand-ins (the composition root does it before the first use).
    void Apply() const;
};

} // namespace Framework::Firebase
