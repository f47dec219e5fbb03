/*
 * Obtains test sign-in tokens over HTTP in two stages: a provider endpoint issues a credential for
 * an identity, and the exchange endpoint turns that credential into the final token. Each request
 * goes through one posting method, which pumps the frame loop until the response arrives. The
 * token methods then pull a single string out of the JSON answer and throw if it is not there,
 * while the raw exchange hands back the response unchecked so that a test can examine a refusal.
 */
#include "Support/Net/SignInStandIns.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "Platform/Crypto/Digests.h"
#include "Support/Net/NetPump.h"

namespace Support
{

namespace
{

using Json = nlohmann::json;

std::string Field(const Platform::Net::HttpResponse& response, const char* name)
{
    // With exceptions turned off, malformed JSON gives a discarded value that is not an object, so
    // it ends in the same error below, with the status and body in its text.
    auto body = Json::parse(response.Body, nullptr, false);
    if (response.StatusCode != 200 || !body.is_object() || !body.contains(name) || !body[name].is_string())
        throw std::runtime_error("the sign-in stand-in answered " + std::to_string(response.StatusCode) + ": " +
                                 response.Body);
    return body[name].get<std::string>();
}

} // namespace

SignInStandIns::SignInStandIns(FrameLoop& loop, std::string serverBaseUrl)
    : _loop(loop), _serverBaseUrl(std::move(serverBaseUrl))
{
}

Platform::Net::HttpResponse SignInStandIns::Post(const std::string& path, const std::string& jsonBody)
{
    Platform::Net::HttpRequest request;
    request.Method = "POST";
    // The two parts are joined as they are, so the base URL must end with a slash and the path
    // must not begin with one.
    request.Url = _serverBaseUrl + path;
    request.Headers.Add("Content-Type", "application/json");
    request.Body = jsonBody;
    return Await(_loop, _http.SendAsync(std::move(request)));
}

std::string SignInStandIns::GoogleIdToken(const std::string& identity, const std::optional<std::string>& audience)
{
    Json body = {{"identity", identity}};
    if (audience)
        body["audience"] = *audience;
    return Field(Post("identity/google/token", body.dump()), "idToken");
}

std::string SignInStandIns::AppleIdentityToken(const std::string& identity, const std::string& rawNonce)
{
    // Only the hash goes to the provider; the raw nonce is sent later, in the exchange, so the
    // caller must keep it.
    Json body = {{"identity", identity},
                 {"nonce", Platform::Crypto::Sha256Hex(rawNonce, Platform::Crypto::HexCase::Lower)}};
    return Field(Post("identity/apple/token", body.dump()), "identityToken");
}

std::string SignInStandIns::FacebookAccessToken(const std::string& identity)
{
    return Field(Post("identity/facebook/token", Json{{"identity", identity}}.dump()), "accessToken");
}

Platform::Net::HttpResponse SignInStandIns::Exchange(const std::string& providerId,
                                                     const std::optional<std::string>& idToken,
                                                     const std::optional<std::string>& rawNonce,
                                                     const std::optional<std::string>& accessToken)
{
    Json body = {{"providerId", providerId}};
    // An absent value leaves its key out of the body altogether instead of sending null.
    if (idToken)
        body["idToken"] = *idToken;
    if (rawNonce)
        body["rawNonce"] = *rawNonce;
    if (accessToken)
        body["accessToken"] = *accessToken;
    return Post("identity/firebase/signIn", body.dump());
}

std::string SignInStandIns::FirebaseTokenForGoogle(const std::string& googleIdToken)
{
    return Field(Exchange("google.com", googleIdToken), "idToken");
}

std::string SignInStandIns::FirebaseToken(const std::string& providerId, const std::string& identity)
{
    if (providerId == "google.com")
        return Field(Exchange(providerId, GoogleIdToken(identity)), "idToken");
    if (providerId == "apple.com")
    {
        // The same nonce must reach both calls: identity "ann" gives "nonce-of-ann", hashed for
        // the token and raw for the exchange.
        const std::string nonce = "nonce-of-" + identity;
        return Field(Exchange(providerId, AppleIdentityToken(identity, nonce), nonce), "idToken");
    }
    // Any other provider id lands here and is sent on unchanged with a Facebook access token.
    return Field(Exchange(providerId, std::nullopt, std::nullopt, FacebookAccessToken(identity)), "idToken");
}

} // namespace Support
