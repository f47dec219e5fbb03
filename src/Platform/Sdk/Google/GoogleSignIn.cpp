/*
 * Signs in by posting an identity and the configured client id to the identity server, and returns
 * the ID token it answers. The configuration and the script of outcomes are process-wide and
 * shared by all GoogleSignIn objects, while the signed-in flag belongs to each object. A sign-in
 * first uses up one scripted outcome, if there is one, and only a success goes on to the request.
 * A configuration with RequestIdToken set has to be in place before that, or the sign-in ends in
 * DeveloperError.
 */
#include "Platform/Sdk/Google/GoogleSignIn.h"

#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Platform/Text/Json.h"

#include <deque>
#include <optional>

namespace Platform::Sdk::Google
{
namespace
{

struct TokenRequest
{
    std::string identity;
    std::string audience;
    static constexpr auto JsonMembers()
    {
        using namespace Text::Json;
        return Members{Field("identity", &TokenRequest::identity), Field("audience", &TokenRequest::audience)};
    }
};

struct TokenReply
{
    // SignIn treats a missing token and an empty one alike, as an InternalError.
    std::optional<std::string> idToken;
    static constexpr auto JsonMembers()
    {
        using namespace Text::Json;
        return Members{Field("idToken", &TokenReply::idToken)};
    }
};

struct StandIn
{
    GoogleSignInConfiguration configuration;
    std::deque<GoogleSignIn::Outcome> script;
};

StandIn& State()
{
    static StandIn state;
    return state;
}

} // namespace

const char* ToString(GoogleSignInStatus status)
{
    switch (status)
    {
    case GoogleSignInStatus::SuccessCache:
        return "SuccessCache";
    case GoogleSignInStatus::Success:
        return "Success";
    case GoogleSignInStatus::NetworkError:
        return "NetworkError";
    case GoogleSignInStatus::InternalError:
        return "InternalError";
    case GoogleSignInStatus::DeveloperError:
        return "DeveloperError";
    case GoogleSignInStatus::Error:
        return "Error";
    case GoogleSignInStatus::Interrupted:
        return "Interrupted";
    case GoogleSignInStatus::Canceled:
        return "Canceled";
    }
    // Reached only by a value cast from a number with no enumerator, such as 5.
    return "Unknown";
}

void GoogleSignIn::SetConfiguration(GoogleSignInConfiguration configuration)
{
    State().configuration = std::move(configuration);
}

GoogleSignInConfiguration GoogleSignIn::Configuration()
{
    return State().configuration;
}

GoogleSignIn::GoogleSignIn(std::shared_ptr<const SignIn::IdentityStandIn> identity) : _identity(std::move(identity))
{
}

void GoogleSignIn::ScriptNextOutcome(Outcome outcome)
{
    State().script.push_back(std::move(outcome));
}

void GoogleSignIn::ResetStandIn()
{
    // The signed-in flags of existing objects are not touched.
    State() = StandIn{};
}

Task<GoogleSignInUser> GoogleSignIn::SignIn()
{
    // The default kind is Success, so an empty script goes on to the server.
    Outcome outcome;
    if (!State().script.empty())
    {
        outcome = std::move(State().script.front());
        // Removed before the throws below, so a scripted failure is used once: after Cancel, the
        // next call takes the next entry.
        State().script.pop_front();
    }
    if (outcome.kind == Outcome::Kind::Cancel)
        throw OperationCanceledException("The player cancelled the Google sign-in.");
    if (outcome.kind == Outcome::Kind::Failure)
        throw GoogleSignInException(outcome.status, outcome.message);
    const GoogleSignInConfiguration configuration = State().configuration;
    if (!configuration.RequestIdToken)
        throw GoogleSignInException(GoogleSignInStatus::DeveloperError, "No ID token was requested.");
    TokenRequest request;
    request.identity = SignIn::IdentityStandIn::LocalIdentity("google");
    request.audience = configuration.WebClientId;
    std::string json = Text::Json::Serialize(request);
    // Checked this late, a scripted cancel or failure works without an identity server too.
    if (!_identity)
        throw InvalidOperationException("The sign-in stand-in has no identity server address.");
    const std::string body = co_await _identity->Post("identity/google/token", std::move(json));
    const auto reply = Text::Json::Deserialize<TokenReply>(body);
    if (!reply.idToken || reply.idToken->empty())
        throw GoogleSignInException(GoogleSignInStatus::InternalError, "The sign-in answered no ID token.");
    // Set only once a token has arrived; a failed attempt leaves the flag as it was.
    _signedIn = true;
    GoogleSignInUser user;
    user.IdToken = *reply.idToken;
    co_return user;
}

void GoogleSignIn::SignOut()
{
    _signedIn = false;
}

} // namespace Platform::Sdk::Google
