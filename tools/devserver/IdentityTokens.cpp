#include "IdentityTokens.h"

#include "Platform/Crypto/Base64.h"
#include "Platform/Crypto/Digests.h"
#include "Platform/Text/Json.h"
#include "ServerClock.h"
#include "ServerKey.h"

namespace DevServer
{

namespace
{

using Drapo::Shared::Models::Account::Responses::SignInProvider;

constexpr std::string_view GoogleIssuer = "https://accounts.google.com";
constexpr std::string_view AppleIssuer = "https://appleid.apple.com";
constexpr std::string_view FacebookIssuer = "https://www.facebook.com";
constexpr std::string_view FirebaseIssuerPrefix = "https://securetoken.google.com/";

struct FirebaseClaims
{
    std::optional<std::string> sign_in_provider;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("sign_in_provider", &FirebaseClaims::sign_in_provider)};
    }
};

// The claims of every credential here; a kind leaves out what it does not carry.
struct Claims
{
    std::optional<std::string> iss;
    std::optional<std::string> aud;
    std::optional<std::string> sub;
    std::optional<std::string> nonce;
    std::optional<int64_t> iat;
    std::optional<int64_t> exp;
    std::optional<FirebaseClaims> firebase;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("iss", &Claims::iss),     Field("aud", &Claims::aud), Field("sub", &Claims::sub),
            Field("nonce", &Claims::nonce), Field("iat", &Claims::iat), Field("exp", &Claims::exp),
            Field("firebase", &Claims::firebase),
        };
    }
};

std::optional<SignInProvider> ProviderOf(std::string_view providerId)
{
    if (providerId == "google.com")
        return SignInProvider::Google;
    if (providerId == "apple.com")
        return SignInProvider::Apple;
    if (providerId == "facebook.com")
        return SignInProvider::Facebook;
    return std::nullopt;
}

// The claims of a token this server signed; none when it did not sign it or they do not read.
std::optional<Claims> SignedClaims(ServerKey& key, std::string_view token)
{
    auto payload = key.Verify(token);
    if (!payload)
        return std::nullopt;
    try
    {
        return Platform::Text::Json::Deserialize<Claims>(*payload);
    }
    catch (const Platform::Text::JsonException&)
    {
        return std::nullopt;
    }
}

// The claims of a provider's credential, checked; `what` names it in the refusal.
Claims Checked(ServerKey& key, int64_t now, const std::optional<std::string>& token, std::string_view what,
               std::string_view issuer, std::string_view audience)
{
    if (!token || token->empty())
        throw IdentityRefused("The " + std::string(what) + " is missing.");
    auto claims = SignedClaims(key, *token);
    if (!claims)
        throw IdentityRefused("The " + std::string(what) + " is not signed by its issuer.");
    if (claims->iss != issuer)
        throw IdentityRefused("The " + std::string(what) + " comes from another issuer.");
    if (claims->aud != audience)
        throw IdentityRefused("The " + std::string(what) + " was issued for another client.");
    if (!claims->exp || *claims->exp <= now)
        throw IdentityRefused("The " + std::string(what) + " has expired.");
    if (!claims->sub || claims->sub->empty())
        throw IdentityRefused("The " + std::string(what) + " names no user.");
    return *claims;
}

} // namespace

IdentityTokens::IdentityTokens(ServerKey& key, const ServerClock& clock, IdentityOptions options)
    : _key(key), _clock(clock), _options(std::move(options))
{
}

std::string_view IdentityTokens::ProviderId(SignInProvider provider)
{
    switch (provider)
    {
    case SignInProvider::Google:
        return "google.com";
    case SignInProvider::Apple:
        return "apple.com";
    case SignInProvider::Facebook:
        return "facebook.com";
    }
    return "";
}

std::string IdentityTokens::Issue(std::string_view issuer, std::string_view audience, std::string_view subject,
                                  const std::optional<std::string>& nonce,
                                  const std::optional<std::string>& signInProvider)
{
    const int64_t now = _clock.UtcNow().ToUnixTimeSeconds();
    Claims claims;
    claims.iss = std::string(issuer);
    claims.aud = std::string(audience);
    claims.sub = std::string(subject);
    claims.nonce = nonce;
    claims.iat = now;
    claims.exp = now + LifetimeSeconds;
    if (signInProvider)
        claims.firebase = FirebaseClaims{signInProvider};
    return _key.Sign(Platform::Text::Json::Serialize(claims));
}

std::string IdentityTokens::GoogleIdToken(std::string_view identity, const std::optional<std::string>& audience)
{
    return Issue(GoogleIssuer, audience.value_or(_options.GoogleClientId), identity, std::nullopt, std::nullopt);
}

std::string IdentityTokens::AppleIdentityToken(std::string_view identity, std::string_view nonceHash,
                                               const std::optional<std::string>& audience)
{
    return Issue(AppleIssuer, audience.value_or(_options.AppleClientId), identity, std::string(nonceHash),
                 std::nullopt);
}

std::string IdentityTokens::FacebookAccessToken(std::string_view identity, const std::optional<std::string>& audience)
{
    return Issue(FacebookIssuer, audience.value_or(_options.FacebookAppId), identity, std::nullopt, std::nullopt);
}

IdentityTokens::FirebaseSignIn IdentityTokens::SignInToFirebase(const Credential& credential)
{
    const int64_t now = _clock.UtcNow().ToUnixTimeSeconds();
    auto provider = ProviderOf(credential.ProviderId);
    if (!provider)
        throw IdentityRefused("The sign-in provider is not one of google.com, apple.com and facebook.com.");
    Claims claims;
    switch (*provider)
    {
    case SignInProvider::Google:
        claims = Checked(_key, now, credential.IdToken, "Google ID token", GoogleIssuer, _options.GoogleClientId);
        break;
    case SignInProvider::Apple:
        claims = Checked(_key, now, credential.IdToken, "Apple identity token", AppleIssuer, _options.AppleClientId);
        // Apple signs the SHA-256 of the nonce the client made; the client hands over the nonce
        // itself, so that a token taken from another sign-in cannot be replayed.
        if (!credential.RawNonce || !claims.nonce ||
            Platform::Crypto::Sha256Hex(*credential.RawNonce, Platform::Crypto::HexCase::Lower) != *claims.nonce)
            throw IdentityRefused("The Apple identity token does not carry the nonce of this sign-in.");
        break;
    case SignInProvider::Facebook:
        claims = Checked(_key, now, credential.AccessToken, "Facebook access token", FacebookIssuer,
                         _options.FacebookAppId);
        break;
    }
    const std::string providerId(ProviderId(*provider));
    auto digest = Platform::Crypto::Sha256(providerId + ":" + *claims.sub);
    FirebaseUser user{Platform::Crypto::Base64UrlEncode(digest).substr(0, 28), *provider};
    std::string token =
        Issue(std::string(FirebaseIssuerPrefix) + _options.FirebaseProjectId, _options.FirebaseProjectId, user.Id,
              std::nullopt, providerId);
    return {std::move(token), std::move(user)};
}

std::optional<IdentityTokens::FirebaseUser> IdentityTokens::FirebaseUserOf(std::string_view firebaseToken)
{
    auto claims = SignedClaims(_key, firebaseToken);
    if (!claims || claims->iss != std::string(FirebaseIssuerPrefix) + _options.FirebaseProjectId ||
        claims->aud != _options.FirebaseProjectId || !claims->exp ||
        *claims->exp <= _clock.UtcNow().ToUnixTimeSeconds() || !claims->sub || claims->sub->empty() ||
        !claims->firebase || !claims->firebase->sign_in_provider)
        return std::nullopt;
    auto provider = ProviderOf(*claims->firebase->sign_in_provider);
    if (!provider)
        return std::nullopt;
    return FirebaseUser{*claims->sub, *provider};
}

} // namespace DevServer
