/*
 * Answers the requests by which a client obtains, exchanges and revokes sign-in tokens, using
 * tokens made by IdentityTokens. A handler reads a JSON body into a request record (the revocation
 * reads a form instead), checks what it needs and writes the answer's JSON by hand around
 * serialized strings. A refusal is raised as IdentityRefused and becomes a 400 with its reason.
 * Two of the routes can be made to fail through IdentitySwitches, whose counters and recorded
 * forms are guarded by one mutex.
 */
#include "IdentityStandIns.h"

#include "IdentityTokens.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/PercentEncoding.h"
#include "RestRouteTable.h"

#include <algorithm>
#include <vector>

namespace DevServer
{

namespace
{

namespace Json = Platform::Text::Json;

constexpr size_t MaxIdentityLength = 64;

// The body shared by the Google, Apple and Facebook routes. Each member may be absent, so a
// handler checks the ones it needs: all three need the identity, and only Apple's needs the nonce.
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

struct FirebaseTokenRequest
{
    std::optional<std::string> IdToken;
    std::optional<bool> ForceRefresh;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("idToken", &FirebaseTokenRequest::IdToken),
            Field("forceRefresh", &FirebaseTokenRequest::ForceRefresh),
        };
    }
};

// The names of a form-encoded body ("a=1&b=2").
std::vector<std::string> FormNames(const std::string& body)
{
    std::vector<std::string> names;
    size_t start = 0;
    // The bound is inclusive, so an empty body gives one empty name, and "a=1&" gives "a" and an
    // empty one. For "a=1&b" the first field ends at 3 and the second at 5, the size; start then
    // becomes 6 and the loop ends.
    while (start <= body.size())
    {
        const size_t end = std::min(body.find('&', start), body.size());
        const std::string field = body.substr(start, end - start);
        // A field without '=' is a name as a whole, since substr takes npos as the rest.
        // Unescaping comes after the split, so an escaped '&' or '=' stays part of the name.
        names.push_back(Platform::Text::PercentEncoding::Unescape(field.substr(0, field.find('='))));
        start = end + 1;
    }
    return names;
}

RestResponse Refused(const std::string& why)
{
    // Serialize adds the quotes and escapes, so a reason that itself contains quotes keeps the
    // body valid JSON.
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
        // Turned into the one type that the routes catch, so that an unreadable body is also
        // answered with 400.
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
            // `answer` returns the finished JSON text; an exception of another type passes through
            // to the caller.
            return RestResponse::Json(answer(request));
        }
        catch (const IdentityRefused& e)
        {
            return Refused(e.what());
        }
    };
}

} // namespace

void IdentitySwitches::DropNextTokenRequests(int count)
{
    std::lock_guard lock(_mutex);
    // Replaces what was left of an earlier count: 2 drops the next two requests, 0 ends the
    // dropping.
    _tokenDrops = count;
}

void IdentitySwitches::FailNextRevocations(int count)
{
    std::lock_guard lock(_mutex);
    _revocationFailures = count;
}

std::vector<std::string> IdentitySwitches::RevocationForms() const
{
    std::lock_guard lock(_mutex);
    return _revocations;
}

bool IdentitySwitches::TakeTokenDrop()
{
    std::lock_guard lock(_mutex);
    // Tested and lowered under one lock, so that two requests at the same time cannot both use up
    // the last drop.
    if (_tokenDrops <= 0)
        return false;
    --_tokenDrops;
    return true;
}

bool IdentitySwitches::TakeRevocation(std::string form)
{
    std::lock_guard lock(_mutex);
    // Recorded before the outcome is chosen, so a failed revocation and its retry both appear in
    // RevocationForms.
    _revocations.push_back(std::move(form));
    if (_revocationFailures <= 0)
        return true;
    --_revocationFailures;
    return false;
}

void RegisterIdentityStandIns(RestRouteTable& routes, IdentityTokens& tokens, IdentitySwitches& switches)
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
                       // The provider in the answer is that of the signed-in user, not the text of
                       // the request.
                       return R"({"idToken":)" + Json::Serialize(signIn.IdToken) + R"(,"userId":)" +
                              Json::Serialize(signIn.User.Id) + R"(,"providerId":)" +
                              Json::Serialize(std::string(IdentityTokens::ProviderId(signIn.User.Provider))) + "}";
                   }));
    // NOTE: `switches` lives in the server's context too.
    routes.Add("POST", "/identity/firebase/token",
               [&tokens, &switches](const RestRequest& request)
               {
                   // Taken before the body is read, so an unreadable request uses up a drop too.
                   // Guarded does not fit this route, because its handlers return only JSON text
                   // and cannot say that no answer is to be sent.
                   if (switches.TakeTokenDrop())
                   {
                       RestResponse dropped;
                       dropped.NoAnswer = true;
                       return dropped;
                   }
                   try
                   {
                       auto body = ReadBody<FirebaseTokenRequest>(request);
                       // The missing token is tested first, since the lookup reads through the
                       // optional.
                       if (!body.IdToken || !tokens.FirebaseUserOf(*body.IdToken))
                           throw IdentityRefused("The request needs a valid \"idToken\" of this exchange.");
                       return RestResponse::Json(R"({"idToken":)" + Json::Serialize(*body.IdToken) + "}");
                   }
                   catch (const IdentityRefused& e)
                   {
                       return Refused(e.what());
                   }
               });
    routes.Add("POST", "/auth/revoke",
               [&switches](const RestRequest& request)
               {
                   // The names must be exactly these three in this order; the values are not
                   // looked at. A form refused here is neither recorded nor counted against the
                   // failures still to come.
                   if (FormNames(request.Body) != std::vector<std::string>{"client_id", "client_secret", "token"})
                       return Refused("The form needs \"client_id\", \"client_secret\" and \"token\".");
                   return switches.TakeRevocation(request.Body) ? RestResponse::Status(200) : RestResponse::Status(500);
               });
}

} // namespace DevServer
