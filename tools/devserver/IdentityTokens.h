#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Drapo/Shared/Models/Account/Responses/SignInProvider.h"

namespace DevServer
{

class ServerKey;
class ServerClock;

// The client identifiers the sign-in stand-ins issue their credentials for: what a real
// provider calls the audience of a token.
struct IdentityOptions
{
    // The web client id the client's Google sign-in asks an ID token for.
    std::string GoogleClientId = "local-google-client";
    // The service id of the client's Sign in with Apple.
    std::string AppleClientId = "local-apple-client";
    std::string FacebookAppId = "local-facebook-app";
    // The project of the Firebase sign-in, the audience of its ID tokens.
    std::string FirebaseProjectId = "local-firebase-project";
};

// A credential the stand-ins refuse; the text says why and never quotes the credential.
class IdentityRefused : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The credentials of the identity services that the client's sign-in goes through, as the local
// server stands in for them: a Google ID token, an Apple identity token (carrying the SHA-256 of
// the client's raw nonce, as Apple's does) and a Facebook access token for a named test identity,
// and the Firebase exchange that turns one of them into a Firebase ID token of a Firebase user.
// All are JWT-shaped, signed with the server's key, and valid for `LifetimeSeconds` of the
// server's clock. The Firebase user of an identity is derived from its provider and name, so
// the same identity is the same user on every sign-in and after a restart.
//
// The account operations accept only Firebase ID tokens of this exchange, unexpired
// (`FirebaseUserOf`). Thread-safe.
class IdentityTokens
{
public:
    static constexpr int64_t LifetimeSeconds = 3600;

    struct FirebaseUser
    {
        std::string Id;
        Drapo::Shared::Models::Account::Responses::SignInProvider Provider{};
    };

    // What the client hands the Firebase exchange: the provider's id ("google.com",
    // "apple.com", "facebook.com") and its credential.
    struct Credential
    {
        std::string ProviderId;
        std::optional<std::string> IdToken;
        std::optional<std::string> RawNonce;
        std::optional<std::string> AccessToken;
    };

    struct FirebaseSignIn
    {
        std::string IdToken;
        FirebaseUser User;
    };

    IdentityTokens(ServerKey& key, const ServerClock& clock, IdentityOptions options);

    // `audience` none: the configured client. A test names another to get a token issued for
    // someone else.
    std::string GoogleIdToken(std::string_view identity, const std::optional<std::string>& audience);
    std::string AppleIdentityToken(std::string_view identity, std::string_view nonceHash,
                                   const std::optional<std::string>& audience);
    std::string FacebookAccessToken(std::string_view identity, const std::optional<std::string>& audience);

    // Checks the credential (signature, issuer, audience, expiry, and for Apple the nonce) and
    // answers a Firebase ID token of the identity's user. Throws IdentityRefused.
    FirebaseSignIn SignInToFirebase(const Credential& credential);

    // The user of a Firebase ID token of this exchange that has not expired; none for anything
    // else (another key, another issuer or project, expired, not a token).
    std::optional<FirebaseUser> FirebaseUserOf(std::string_view firebaseToken);

    // The provider id of a wire provider ("google.com" for Google, ...).
    static std::string_view ProviderId(Drapo::Shared::Models::Account::Responses::SignInProvider provider);

private:
    std::string Issue(std::string_view issuer, std::string_view audience, std::string_view subject,
                      const std::optional<std::string>& nonce,
                      const std::optional<std::string>& signInProvider);

    ServerKey& _key;
    const ServerClock& _clock;
    IdentityOptions _options;
};

} // namespace DevServer
