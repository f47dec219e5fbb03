/*
 * Turns a provider's credential into a signed-in user, and a user's ID token into the token
 * service's answer, through JSON posts to the authentication exchange. SignIn and ReadToken build
 * the body, hand it to Post, which maps failures to AuthError codes, and pass the answer to
 * RequireText for its members. The current user and the sign-out count sit in one State without a
 * lock, so callers must stay on the main thread.
 */
#include "Platform/Sdk/Firebase/FirebaseAuth.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseException.h"
#include "Platform/Text/JsonValue.h"

namespace Platform::Sdk::Firebase
{

namespace
{

using Text::JsonObject;
using Text::JsonValue;

struct State
{
    std::shared_ptr<FirebaseUser> current;
    int signOuts = 0;
};

State& GetState()
{
    static State state;
    return state;
}

int Code(AuthError error)
{
    return static_cast<int>(error);
}

// Posts a JSON object to the exchange and reads its answer as one. Failures never quote the
// request or the reply: both carry credentials.
Task<JsonValue> Post(std::string path, JsonObject body)
{
    // A copy, so a SetOptions call during the request does not change the address or timeout of
    // the one under way.
    const AppOptions options = FirebaseApp::Options();
    Net::HttpClient client(options.Http);
    Net::HttpRequest request;
    request.Method = "POST";
    // The path is appended as it is, so the base address must bring its own trailing separator.
    request.Url = options.AuthenticationUrl + path;
    request.Headers.Set("Content-Type", "application/json; charset=utf-8");
    request.Body = JsonValue(std::move(body)).ToJson();
    request.Timeout = options.RequestTimeout;
    std::optional<Net::HttpResponse> response;
    std::exception_ptr failure;
    try
    {
        response = co_await client.SendAsync(std::move(request));
    }
    catch (const OperationCanceledException&)
    {
        // Cancellation passes through unchanged, so a caller can tell it from a network failure;
        // this handler must stay ahead of the catch-all.
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        throw FirebaseException(Code(AuthError::NetworkError),
                                "The authentication request \"" + path + "\" failed with a network error.");
    // These three statuses blame the credential or token: 401 gives InvalidCredential, while 404
    // or 500 falls through to the next check and gives NetworkError.
    if (response->StatusCode == 400 || response->StatusCode == 401 || response->StatusCode == 403)
        throw FirebaseException(Code(AuthError::InvalidCredential),
                                "The authentication service refused the request \"" + path + "\" (status " +
                                    std::to_string(response->StatusCode) + ").");
    if (!response->IsSuccessStatusCode())
        throw FirebaseException(Code(AuthError::NetworkError),
                                "The authentication request \"" + path + "\" failed with a network error (status " +
                                    std::to_string(response->StatusCode) + ").");
    JsonValue reply;
    try
    {
        reply = JsonValue::Parse(response->Body);
    }
    catch (...)
    {
        // The parser's message would quote the reply.
    }
    // Covers a failed parse as well as valid JSON such as an array: after a parse error `reply`
    // keeps its default value, which must not be of kind Object for this to work.
    if (reply.GetKind() != JsonValue::Kind::Object)
        throw FirebaseException(Code(AuthError::MalformedReply),
                                "The authentication service's answer to \"" + path + "\" cannot be read.");
    co_return reply;
}

// A non-empty text member of the exchange's answer.
std::string RequireText(const JsonValue& reply, const char* name, const std::string& path)
{
    const JsonValue* value = reply.Find(name);
    // A member that is missing, of another kind or empty counts as malformed alike; the message
    // names the member but not its value.
    if (!value || value->GetKind() != JsonValue::Kind::String || value->AsString().empty())
        throw FirebaseException(Code(AuthError::MalformedReply), "The authentication service's answer to \"" + path +
                                                                     "\" has no \"" + name + "\".");
    return value->AsString();
}

Task<std::shared_ptr<FirebaseUser>> SignIn(Credential credential)
{
    JsonObject body;
    body.Set("providerId", credential.ProviderId);
    // Parts the credential lacks are left out of the body rather than sent as null: a Facebook
    // credential yields only "providerId" and "accessToken".
    if (credential.IdToken)
        body.Set("idToken", *credential.IdToken);
    if (credential.RawNonce)
        body.Set("rawNonce", *credential.RawNonce);
    if (credential.AccessToken)
        body.Set("accessToken", *credential.AccessToken);
    const JsonValue reply = co_await Post("signIn", std::move(body));
    // All three members are checked before the state is touched, so a failed sign-in leaves the
    // former current user in place.
    std::string idToken = RequireText(reply, "idToken", "signIn");
    std::string userId = RequireText(reply, "userId", "signIn");
    std::string providerId = RequireText(reply, "providerId", "signIn");
    // The provider comes from the exchange's answer, not from the credential, and becomes the
    // single entry of the user's provider data.
    auto user = std::make_shared<FirebaseUser>(std::move(userId), std::vector<UserInfo>{{std::move(providerId)}},
                                               std::move(idToken));
    GetState().current = user;
    co_return user;
}

// Takes the token by value because the coroutine may outlive the FirebaseUser that asked for it.
Task<std::string> ReadToken(std::string idToken, bool forceRefresh)
{
    JsonObject body;
    body.Set("idToken", std::move(idToken));
    body.Set("forceRefresh", forceRefresh);
    const JsonValue reply = co_await Post("token", std::move(body));
    co_return RequireText(reply, "idToken", "token");
}

} // namespace

Credential GoogleAuthProvider::GetCredential(std::string idToken, std::optional<std::string> accessToken)
{
    return {ProviderId, std::move(idToken), std::nullopt, std::move(accessToken)};
}

Credential FacebookAuthProvider::GetCredential(std::string accessToken)
{
    return {ProviderId, std::nullopt, std::nullopt, std::move(accessToken)};
}

// All three optionals are set here, so an empty nonce or access token is still sent, as an empty
// string.
Credential OAuthProvider::GetCredential(std::string providerId, std::string idToken, std::string rawNonce,
                                        std::string accessToken)
{
    return {std::move(providerId), std::move(idToken), std::move(rawNonce), std::move(accessToken)};
}

FirebaseUser::FirebaseUser(std::string userId, std::vector<UserInfo> providerData, std::string idToken)
    : _userId(std::move(userId)), _providerData(std::move(providerData)), _idToken(std::move(idToken))
{
}

// The fresh token goes to the caller only: `_idToken` keeps the one the user was built with, and
// each call sends that one again.
Task<std::string> FirebaseUser::TokenAsync(bool forceRefresh)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return ReadToken(_idToken, forceRefresh);
}

FirebaseAuth& FirebaseAuth::DefaultInstance()
{
    static FirebaseAuth instance;
    return instance;
}

Task<std::shared_ptr<FirebaseUser>> FirebaseAuth::SignInWithCredentialAsync(Credential credential)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return SignIn(std::move(credential));
}

std::shared_ptr<FirebaseUser> FirebaseAuth::CurrentUser() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    return GetState().current;
}

// Counts even when nobody is signed in. Callers that hold the shared pointer keep their user
// object alive.
void FirebaseAuth::SignOut()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& state = GetState();
    state.current.reset();
    ++state.signOuts;
}

void FirebaseAuth::SetCurrentUser(std::shared_ptr<FirebaseUser> user)
{
    GetState().current = std::move(user);
}

int FirebaseAuth::SignOuts()
{
    return GetState().signOuts;
}

// Assigning a new State drops the current user and sets the count back to 0 in one step.
void FirebaseAuth::Reset()
{
    GetState() = State();
}

} // namespace Platform::Sdk::Firebase
