#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace DevServer
{

class RestRouteTable;
class IdentityTokens;

// What a test makes the sign-in stand-ins do, and what Apple's revocation received.
// Thread-safe: tests set them, the server's thread takes them.
class IdentitySwitches
{
public:
    // The next `count` token requests get no answer (the client's request times out: its
    // network-error path).
    void DropNextTokenRequests(int count);
    // The next `count` revocations answer 500.
    void FailNextRevocations(int count);
    // The form of every revocation received, as sent.
    std::vector<std::string> RevocationForms() const;

    // Taken by the routes.
    bool TakeTokenDrop();
    bool TakeRevocation(std::string form);

private:
    mutable std::mutex _mutex;
    int _tokenDrops = 0;
    int _revocationFailures = 0;
    std::vector<std::string> _revocations;
};

// The routes of the sign-in stand-ins, outside "/api/" because they stand for other services
// (JSON in and out, camel-case names):
//
//     POST /identity/google/token    {"identity", "audience"?}          -> {"idToken"}
//     POST /identity/apple/token     {"identity", "nonce", "audience"?} -> {"identityToken", "authorizationCode"}
//     POST /identity/facebook/token  {"identity", "audience"?}          -> {"accessToken"}
//     POST /identity/firebase/signIn {"providerId", "idToken"?, "rawNonce"?, "accessToken"?}
//                                    -> {"idToken", "userId", "providerId"}
//     POST /identity/firebase/token  {"idToken", "forceRefresh"?} -> {"idToken"} (the user's
//                                    current token, while it is valid)
//     POST /auth/revoke              Sign in with Apple's token revocation: a form of
//                                    "client_id", "client_secret" and "token", recorded
//                                    (`IdentitySwitches::RevocationForms`); 400 without the three
//
// "identity" names a test identity (1 to 64 characters); "nonce" is the SHA-256 of the raw nonce
// in lower-case hexadecimal, as the client hands it to Apple; "audience" asks for a credential
// issued to another client (none: the configured one). A request that does not read, or a
// credential the exchange refuses, answers 400 with {"error": why}.
void RegisterIdentityStandIns(RestRouteTable& routes, IdentityTokens& tokens, IdentitySwitches& switches);

} // namespace DevServer
