#include "IdentityStandIns.h"

#include "IdentityTokens.h"
#include "Platform/Text/Json.h"
#include "RestRouteTable.h"

namespace DevServer
{

namespace
{

namespace Json = Platform::Text::Json;

constexpr size_t MaxIdentityLength = 64;

struct TokenRequest
{
    std::optional<std::string> Identity;
    std::optional<std::string> Nonce;
    std::optional<std::string> Audience;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("identity", &TokenRequest::Identity),
            Field("nonce", &TokenRequest::Nonce),
            Field("audience", &TokenRequest::Audience),
        };
    }
};

struct SignInRequest
{
    std::optional<std::string> ProviderId;
    std::optional<std::string> IdToken;
    std::optional<std::string> RawNonce;
    std::optional<std::string> AccessToken;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("providerId", &SignInRequest::ProviderId),
            Field("idToken", &SignInRequest::IdToken),
            Field("rawNonce", &SignInRequest::RawNonce),
            Field("accessToken", &SignInRequest::AccessToken),
        };
    }
};

RestResponse Refused(const std::string& why)
{
    return RestResponse::Json(R"({"error":)" + Json::Serialize(why) + "}", 400);
}

template <typename T> T ReadBody(const RestRequest& request)
{
    try
    {
        return Json::Deserialize<T>(request.Body);
    }
    catch (const Platform::Text::JsonException& e)
    {
        throw IdentityRefused("The request cannot be read: " + e.Reason());
    }
}

std::string RequireIdentity(const TokenRequest& request)
{
    if (!request.Identity || request.Identity->empty() || request.Identity->size() > MaxIdentityLength)
        throw IdentityRefused("The request needs an \"identity\" of 1 to 64 characters.");
    return *request.Identity;
}

// A route whose refusals answer 400 with their reason.
RestRouteTable::Route Guarded(std::function<std::string(const RestRequest&)> answer)
{
    return [answer = std::move(answer)](const RestRequest& request)
    {
        try
        {
            return RestResponse::Json(answer(request));
        }
        catch (const IdentityRefused& e)
        {
            return Refused(e.what());
        }
    };
}

} // namespace

void RegisterIdentityStandIns(RestRouteTable& routes, IdentityTokens& tokens)
{
    // NOTE: `tokens` lives in the server's context, as the route table does.
    routes.Add("POST", "/identity/google/token",
               Guarded(
                   [&tokens](const RestRequest& request)
                   {
                       auto body = ReadBody<TokenRequest>(request);
                       return R"({"idToken":)" + Json::Serialize(tokens.GoogleIdToken(RequireIdentity(body), body.Audience)) +
                              "}";
                   }));
    routes.Add("POST", "/identity/apple/token",
               Guarded(
                   [&tokens](const RestRequest& request)
                   {
                       auto body = ReadBody<TokenRequest>(request);
                       auto identity = RequireIdentity(body);
                       if (!body.Nonce || body.Nonce->empty())
                           throw IdentityRefused("The request needs the \"nonce\" of the sign-in.");
                       std::string token = tokens.AppleIdentityToken(identity, *body.Nonce, body.Audience);
                       // The code Apple hands the client beside the token; nothing here checks it.
                       return R"({"identityToken":)" + Json::Serialize(token) + R"(,"authorizationCode":)" +
                              Json::Serialize("code-" + identity) + "}";
                   }));
    routes.Add("POST", "/identity/facebook/token",
               Guarded(
                   [&tokens](const RestRequest& request)
                   {
                       auto body = ReadBody<TokenRequest>(request);
                       return R"({"accessToken":)" +
                              Json::Serialize(tokens.FacebookAccessToken(RequireIdentity(body), body.Audience)) + "}";
                   }));
    routes.Add("POST", "/identity/firebase/signIn",
               Guarded(
                   [&tokens](const RestRequest& request)
                   {
                       auto body = ReadBody<SignInRequest>(request);
                       IdentityTokens::Credential credential{body.ProviderId.value_or(""), body.IdToken, body.RawNonce,
                                                             body.AccessToken};
                       auto signIn = tokens.SignInToFirebase(credential);
                       return R"({"idToken":)" + Json::Serialize(signIn.IdToken) + R"(,"userId":)" +
                              Json::Serialize(signIn.User.Id) + R"(,"providerId":)" +
                              Json::Serialize(std::string(IdentityTokens::ProviderId(signIn.User.Provider))) + "}";
                   }));
}

} // namespace DevServer
