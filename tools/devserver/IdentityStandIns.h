#pragma once

namespace DevServer
{

class RestRouteTable;
class IdentityTokens;

// The routes of the sign-in stand-ins, outside "/api/" because they stand for other services
// (JSON in and out, camel-case names):
//
//     POST /identity/google/token    {"identity", "audience"?}          -> {"idToken"}
//     POST /identity/apple/token     {"identity", "nonce", "audience"?} -> {"identityToken", "authorizationCode"}
//     POST /identity/facebook/token  {"identity", "audience"?}          -> {"accessToken"}
//     POST /identity/firebase/signIn {"providerId", "idToken"?, "rawNonce"?, "accessToken"?}
//                                    -> {"idToken", "userId", "providerId"}
//
// "identity" names a test identity (1 to 64 characters); "nonce" is the SHA-256 of the raw nonce
// in lower-case hexadecimal, as the client hands it to Apple; "audience" asks for a credential
// issued to another client (none: the configured one). A request that does not read, or a
// credential the exchange refuses, answers 400 with {"error": why}.
void RegisterIdentityStandIns(RestRouteTable& routes, IdentityTokens& tokens);

} // namespace DevServer
