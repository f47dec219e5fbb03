#pragma once

// The Facebook SDK. The stand-in logs in as this data folder's test identity with an access
// token from the Facebook route of the local server it was started with; the login's callback
// comes on the main thread once the token has arrived. Tests script the next outcome. Main
// thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdk::SignIn
{
class IdentityStandIn;
}

namespace Platform::Sdk::Facebook
{

class AccessToken
{
public:
    explicit AccessToken(std::string tokenString) : _tokenString(std::move(tokenString)) {}
    const std::string& TokenString() const { return _tokenString; }
    // The logged-in user's token, or null.
    static std::shared_ptr<AccessToken> CurrentAccessToken();

private:
    std::string _tokenString;
};

struct LoginResult
{
    bool Cancelled = false;
    std::optional<std::string> Error;
};

class FB
{
public:
    // `identity`: the local server whose Facebook route issues the access tokens, kept by the
    // SDK as its settings until the next start; without one every login fails.
    static void Init(std::function<void()> onInitComplete = nullptr,
                     std::shared_ptr<const SignIn::IdentityStandIn> identity = nullptr);
    static bool IsInitialized();
    static bool IsLoggedIn();
    static void LogInWithReadPermissions(std::vector<std::string> permissions,
                                         std::function<void(const LoginResult&)> callback);
    static void LogOut();

    // The stand-in's script: the next login succeeds (the default), is cancelled or fails.
    enum class Outcome
    {
        Success,
        Cancel,
        Failure,
    };
    static void ScriptNextOutcome(Outcome outcome);
    // The permissions of the last login.
    static std::vector<std::string> LastPermissions();
    static void ResetStandIn();
};

} // namespace Platform::Sdk::Facebook
