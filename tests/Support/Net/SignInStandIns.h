#pragma once

// The local server's sign-in stand-ins as a test drives them, in the steps of the client's
// sign-in: a provider's credential for a named test identity, then the Firebase exchange that
// turns it into a Firebase ID token. Every call pumps the frame loop until the server answers.

#include <optional>
#include <string>

#include "Platform/Net/HttpClient.h"
#include "Support/Tasks/FrameLoop.h"

namespace Support
{

class SignInStandIns
{
public:
    // `serverBaseUrl`: "http://127.0.0.1:<port>/".
    SignInStandIns(FrameLoop& loop, std::string serverBaseUrl);

    // A JSON body posted to a path of the server ("identity/google/token").
    Platform::Net::HttpResponse Post(const std::string& path, const std::string& jsonBody);

    // The providers' credentials; `audience` asks for one issued to another client.
    std::string GoogleIdToken(const std::string& identity, const std::optional<std::string>& audience = std::nullopt);
    // The Apple identity token for the SHA-256 of `rawNonce`.
    std::string AppleIdentityToken(const std::string& identity, const std::string& rawNonce);
    std::string FacebookAccessToken(const std::string& identity);

    // The exchange's answer, whatever it is.
    Platform::Net::HttpResponse Exchange(const std::string& providerId, const std::optional<std::string>& idToken,
                                         const std::optional<std::string>& rawNonce = std::nullopt,
                                         const std::optional<std::string>& accessToken = std::nullopt);
    // The Firebase ID token of `identity` signed in with the provider ("google.com",
    // "apple.com", "facebook.com"); throws when the exchange refuses.
    std::string FirebaseToken(const std::string& providerId, const std::string& identity);
    // The Firebase ID token for a Google ID token a client obtained itself; throws when refused.
    std::string FirebaseTokenForGoogle(const std::string& googleIdToken);

private:
    FrameLoop& _loop;
    std::string _serverBaseUrl;
    Platform::Net::HttpClient _http;
};

} // namespace Support
