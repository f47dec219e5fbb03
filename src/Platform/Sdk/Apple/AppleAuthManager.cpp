/*
 * Answers a sign-in request with a scripted outcome or with an identity token fetched from a local
 * server, and holds the result back until `Update` runs. `LoginWithAppleId` takes the oldest
 * scripted outcome if there is one; a success, which is also the default, starts the `Login`
 * coroutine, while the other kinds queue their callback at once. The script, the supported switch
 * and the last arguments are static and so shared between managers, whereas the callback queue is
 * made per manager.
 */
#include "Platform/Sdk/Apple/AppleAuthManager.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Sdk/SignIn/IdentityStandIn.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Json.h"

#include <deque>

namespace Platform::Sdk::Apple
{

// A `Login` under way holds a share of this queue, so it can still add its callback if the manager
// is destroyed before the reply arrives.
struct AppleAuthManager::Queue
{
    std::vector<std::function<void()>> callbacks;
};

namespace
{

struct TokenRequest
{
    std::string identity;
    std::string nonce;
    static constexpr auto JsonMembers()
    {
        using namespace Text::Json;
        return Members{Field("identity", &TokenRequest::identity), Field("nonce", &TokenRequest::nonce)};
    }
};

struct TokenReply
{
    std::optional<std::string> identityToken;
    static constexpr auto JsonMembers()
    {
        using namespace Text::Json;
        return Members{Field("identityToken", &TokenReply::identityToken)};
    }
};

std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

class AppleIdCredential final : public IAppleIDCredential
{
public:
    AppleIdCredential(std::string user, std::string token, std::string code)
        : _user(std::move(user)), _token(std::move(token)), _code(std::move(code))
    {
    }
    std::string User() const override { return _user; }
    std::vector<std::uint8_t> IdentityToken() const override { return Bytes(_token); }
    std::vector<std::uint8_t> AuthorizationCode() const override { return Bytes(_code); }

private:
    std::string _user, _token, _code;
};

class PasswordCredential final : public IPasswordCredential
{
public:
    std::string User() const override { return "local-user"; }
    std::string Password() const override { return "local-password"; }
};

struct StandIn
{
    bool supported = false;
    std::deque<AppleAuthManager::Outcome> script;
    std::optional<AppleAuthLoginArgs> lastArgs;
};

StandIn& State()
{
    static StandIn state;
    return state;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's objects could dangle.
Task<> Login(std::shared_ptr<AppleAuthManager::Queue> queue, std::shared_ptr<const SignIn::IdentityStandIn> server,
             std::string nonce, std::function<void(std::shared_ptr<ICredential>)> onSuccess,
             std::function<void(const AppleError&)> onError)
{
    std::shared_ptr<ICredential> credential;
    AppleError error;
    // The steps before the request stand inside the `try` as well, so a missing server or a failed
    // serialization also ends in `onError` instead of escaping from the task.
    try
    {
        const std::string identity = SignIn::IdentityStandIn::LocalIdentity("apple");
        TokenRequest request;
        request.identity = identity;
        request.nonce = std::move(nonce);
        std::string json = Text::Json::Serialize(request);
        if (!server)
            throw InvalidOperationException("The sign-in stand-in has no identity server address.");
        const std::string body = co_await server->Post("identity/apple/token", std::move(json));
        const auto reply = Text::Json::Deserialize<TokenReply>(body);
        // A missing token and an empty one both count as failure. The authorization code is made
        // here from the identity: "x" gives "local-code-x".
        if (reply.identityToken && !reply.identityToken->empty())
            credential = std::make_shared<AppleIdCredential>(identity, *reply.identityToken,
                                                             "local-code-" + identity);
        else
            error = {1000, "The authorization answered no identity token."};
    }
    catch (const std::exception& e)
    {
        error = {1000, e.what()};
    }
    if (credential)
        queue->callbacks.push_back([onSuccess, credential] { onSuccess(credential); });
    else
        queue->callbacks.push_back([onError, error] { onError(error); });
}

} // namespace

AppleAuthManager::AppleAuthManager(std::shared_ptr<PayloadDeserializer>,
                                   std::shared_ptr<const SignIn::IdentityStandIn> identity)
    : _queue(std::make_shared<Queue>()), _identity(std::move(identity))
{
}

bool AppleAuthManager::IsCurrentPlatformSupported()
{
    return State().supported;
}

void AppleAuthManager::LoginWithAppleId(AppleAuthLoginArgs args, std::function<void(std::shared_ptr<ICredential>)> onSuccess,
                                        std::function<void(const AppleError&)> onError)
{
    // Copied before `args.Nonce` is moved out below; scripted failures are recorded too.
    State().lastArgs = args;
    Outcome outcome;
    // Without a script the default `Outcome` stands, whose kind is Success. Each login uses up one
    // entry: after one scripted Failure, the first login fails and the second asks the server.
    if (!State().script.empty())
    {
        outcome = State().script.front();
        State().script.pop_front();
    }
    switch (outcome.kind)
    {
    case Outcome::Kind::Failure:
        _queue->callbacks.push_back([onError, error = outcome.error] { onError(error); });
        return;
    case Outcome::Kind::PasswordCredential:
        _queue->callbacks.push_back([onSuccess] { onSuccess(std::make_shared<PasswordCredential>()); });
        return;
    case Outcome::Kind::Success:
        Login(_queue, _identity, std::move(args.Nonce), std::move(onSuccess), std::move(onError)).Forget();
        return;
    }
}

void AppleAuthManager::Update()
{
    // The callbacks are taken out first because one of them may start a login that adds to the
    // queue, which could invalidate the loop's iterators. If two wait and the first adds a third,
    // this call runs two and the next `Update` runs the third.
    auto waiting = std::move(_queue->callbacks);
    _queue->callbacks.clear();
    for (auto& callback : waiting)
        callback();
}

void AppleAuthManager::ScriptNextOutcome(Outcome outcome)
{
    State().script.push_back(std::move(outcome));
}

void AppleAuthManager::SetCurrentPlatformSupported(bool supported)
{
    State().supported = supported;
}

std::optional<AppleAuthLoginArgs> AppleAuthManager::LastLoginArgs()
{
    return State().lastArgs;
}

// The queues belong to the managers, so callbacks already waiting and logins under way are not
// dropped.
void AppleAuthManager::ResetStandIn()
{
    State() = StandIn{};
}

} // namespace Platform::Sdk::Apple
