#pragma once

#include "Platform/Tasks/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::Firebase
{

// The authentication SDK's error codes.
enum class AuthError
{
    // The exchange could not be reached, did not answer in time or dropped the request.
    NetworkError = 1,
    // The exchange refused the credential or the user's token.
    InvalidCredential = 2,
    // The exchange's answer cannot be read.
    MalformedReply = 3,
};

// A provider's proof of a sign-in, handed to the exchange.
struct Credential
{
    std::string ProviderId;
    std::optional<std::string> IdToken;
    std::optional<std::string> RawNonce;
    std::optional<std::string> AccessToken;
};

class GoogleAuthProvider
{
public:
    static constexpr const char* ProviderId = "google.com";
    static Credential GetCredential(std::string idToken, std::optional<std::string> accessToken);
};

class FacebookAuthProvider
{
public:
    static constexpr const char* ProviderId = "facebook.com";
    static Credential GetCredential(std::string accessToken);
};

class OAuthProvider
{
public:
    static Credential GetCredential(std::string providerId, std::string idToken, std::string rawNonce,
                                    std::string accessToken);
};

// One provider a user is linked to.
struct UserInfo
{
    std::string ProviderId;
};

// A signed-in user: its id, the providers it is linked to and its ID token, read through the
// exchange's token service ("token" below `AppOptions::AuthenticationUrl`).
class FirebaseUser
{
public:
    FirebaseUser(std::string userId, std::vector<UserInfo> providerData, std::string idToken);

    const std::string& UserId() const { return _userId; }
    const std::vector<UserInfo>& ProviderData() const { return _providerData; }
    // The user's ID token from the token service. Fails with FirebaseException: NetworkError
    // (its message contains "network error") when the service cannot be reached or drops the
    // request, InvalidCredential when it refuses the user's token. Main thread only.
    Task<std::string> TokenAsync(bool forceRefresh);

private:
    std::string _userId;
    std::vector<UserInfo> _providerData;
    std::string _idToken;
};

// The authentication SDK: a provider's credential is exchanged at `AppOptions::AuthenticationUrl`
// + "signIn" for a user with its provider data and an ID token; the user stays current until
// `SignOut`. No message of its failures quotes a credential, a token or the exchange's reply.
// Main thread only.
class FirebaseAuth
{
public:
    static FirebaseAuth& DefaultInstance();

    // Fails with FirebaseException (AuthError).
    Task<std::shared_ptr<FirebaseUser>> SignInWithCredentialAsync(Credential credential);
    std::shared_ptr<FirebaseUser> CurrentUser() const;
    void SignOut();

    // Test entries: makes `user` the current user (a user linked to several providers), and how
    // many sign-outs ran.
    static void SetCurrentUser(std::shared_ptr<FirebaseUser> user);
    static int SignOuts();
    // No user, no count (test fixtures).
    static void Reset();

private:
    FirebaseAuth() = default;
};

} // namespace Platform::Sdk::Firebase
