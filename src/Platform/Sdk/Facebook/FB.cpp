/*
 * Keeps one static login state and fills it either from a script or from a token that a local
 * server issues. `Init` must come first, since it stores the server and opens the way for
 * `LogInWithReadPermissions`. That method posts a scripted cancel or failure to the frame driver,
 * and otherwise starts the `Login` coroutine, which stores the token and reports the result. A
 * generation number, advanced by `ResetStandIn` alone, ties a running login to the state it began
 * in.
 */
#include "Platform/Sdk/Facebook/FB.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Platform/Tasks/FrameDriver.h"
#include "Platform/Text/Json.h"

#include <deque>

namespace Platform::Sdk::Facebook
{
namespace
{

struct TokenRequest
{
    std::string identity;
    static constexpr auto JsonMembers()
    {
        using namespace Text::Json;
        return Members{Field("identity", &TokenRequest::identity)};
    }
};

struct TokenReply
{
    std::optional<std::string> accessToken;
    static constexpr auto JsonMembers()
    {
        using namespace Text::Json;
        return Members{Field("accessToken", &TokenReply::accessToken)};
    }
};

struct StandIn
{
    bool initialized = false;
    std::shared_ptr<const SignIn::IdentityStandIn> identity;
    std::shared_ptr<AccessToken> current;
    std::deque<FB::Outcome> script;
    std::vector<std::string> lastPermissions;
    // Logins begun since the last reset, so a reset drops a reply still on its way.
    unsigned generation = 0;
};

StandIn& State()
{
    static StandIn state;
    return state;
}

Task<> Login(unsigned generation, std::shared_ptr<const SignIn::IdentityStandIn> server,
             std::function<void(const LoginResult&)> callback)
{
    LoginResult result;
    try
    {
        if (!server)
            throw InvalidOperationException("The sign-in stand-in has no identity server address.");
        TokenRequest request;
        request.identity = SignIn::IdentityStandIn::LocalIdentity("facebook");
        std::string json = Text::Json::Serialize(request);
        const std::string body = co_await server->Post("identity/facebook/token", std::move(json));
        const auto reply = Text::Json::Deserialize<TokenReply>(body);
        if (reply.accessToken && !reply.accessToken->empty())
        {
            // Stored before the callback runs, so `IsLoggedIn` already answers true inside it. A
            // failed login leaves an earlier token in place.
            if (State().generation == generation)
                State().current = std::make_shared<AccessToken>(*reply.accessToken);
        }
        else
            result.Error = "The login answered no access token.";
    }
    catch (const std::exception& e)
    {
        result.Error = e.what();
    }
    // After a reset during the wait, the callback is dropped along with the token, whether the
    // login succeeded or failed.
    if (State().generation == generation && callback)
        callback(result);
}

} // namespace

std::shared_ptr<AccessToken> AccessToken::CurrentAccessToken()
{
    return State().current;
}

// The completion callback runs before this returns. A repeated call replaces the server, even with
// null, but keeps the current token.
void FB::Init(std::function<void()> onInitComplete, std::shared_ptr<const SignIn::IdentityStandIn> identity)
{
    State().initialized = true;
    State().identity = std::move(identity);
    if (onInitComplete)
        onInitComplete();
}

bool FB::IsInitialized()
{
    return State().initialized;
}

bool FB::IsLoggedIn()
{
    return State().current != nullptr;
}

void FB::LogInWithReadPermissions(std::vector<std::string> permissions, std::function<void(const LoginResult&)> callback)
{
    // Thrown straight to the caller, not reported through the callback, and before the permissions
    // are recorded or a scripted outcome is used up.
    if (!State().initialized)
        throw InvalidOperationException("The Facebook SDK is not initialised.");
    State().lastPermissions = std::move(permissions);
    Outcome outcome = Outcome::Success;
    if (!State().script.empty())
    {
        outcome = State().script.front();
        State().script.pop_front();
    }
    if (outcome != Outcome::Success)
    {
        LoginResult result;
        // A cancel sets `Cancelled` and leaves `Error` empty; a failure does the reverse. A result
        // with neither means success.
        result.Cancelled = outcome == Outcome::Cancel;
        if (outcome == Outcome::Failure)
            result.Error = "The login failed.";
        FrameDriver::Post([callback = std::move(callback), result] {
            if (callback)
                callback(result);
        });
        return;
    }
    Login(State().generation, State().identity, std::move(callback)).Forget();
}

// Drops only the token: the SDK stays initialised and the script stays as it was.
void FB::LogOut()
{
    State().current = nullptr;
}

void FB::ScriptNextOutcome(Outcome outcome)
{
    State().script.push_back(outcome);
}

std::vector<std::string> FB::LastPermissions()
{
    return State().lastPermissions;
}

void FB::ResetStandIn()
{
    // Read before the state is replaced, because a new `StandIn` starts at 0. A login begun at
    // generation 2 then finds 3 and discards its reply.
    const unsigned generation = State().generation + 1;
    State() = StandIn{};
    State().generation = generation;
}

} // namespace Platform::Sdk::Facebook
