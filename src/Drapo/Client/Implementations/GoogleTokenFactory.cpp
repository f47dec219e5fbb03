/*
 * Turns a service-account credential into a signed RS256 JWT. The JSON is parsed first, then the
 * private key is loaded, and the claims are written and signed last, so a bad credential or key
 * fails before any claim is built. Only the scope is kept, fixed at construction.
 */
#include "Drapo/Client/Implementations/GoogleTokenFactory.h"

#include "Framework/Analytics/GooglePubSub/GooglePubSubRequests.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Exceptions.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Crypto/RsaPrivateKey.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Text/JsonWriter.h"

namespace Drapo::Client::Implementations
{

namespace
{

// Seconds since 1970-01-01 UTC.
int64_t UnixSeconds(const Platform::DateTime& utc)
{
    // Integer division drops the fraction: 12.9 seconds after the epoch gives 12.
    return (utc.Ticks() - Platform::DateTime::UnixEpochTicks) / Platform::TimeSpan::TicksPerSecond;
}

} // namespace

// Null settings and an empty scope both fall back to DefaultScope.
GoogleTokenFactory::GoogleTokenFactory(std::shared_ptr<GooglePubSubSettings> settings)
    : _scope(settings && !settings->Scope.empty() ? settings->Scope : GooglePubSubSettings::DefaultScope)
{
}

std::string GoogleTokenFactory::CreateJwtForPubSub(const std::string& credentialsJson)
{
    const auto credential =
        Framework::Analytics::GooglePubSub::ServiceAccountCredential::Parse(credentialsJson);
    // Declared outside the try so the key outlives it; only key loading has its cryptographic
    // errors translated.
    std::optional<Platform::Crypto::RsaPrivateKey> key;
    try
    {
        key = Platform::Crypto::RsaPrivateKey::FromPem(credential.PrivateKey);
    }
    catch (const Platform::Crypto::CryptographicException&)
    {
        throw Platform::ArgumentException(InvalidKeyMessage);
    }

    // Read once, so nbf and iat are equal and exp lies exactly 3600 seconds later.
    const int64_t now = UnixSeconds(Platform::Engine::WallClock::UtcNow());
    std::string claims;
    Platform::Text::JsonWriter writer(claims);
    writer.BeginObject();
    writer.Key("iss");
    writer.String(credential.ClientEmail);
    writer.Key("aud");
    writer.String(credential.TokenUri);
    writer.Key("scope");
    writer.String(_scope);
    writer.Key("nbf");
    writer.Int64(now);
    writer.Key("iat");
    writer.Int64(now);
    writer.Key("exp");
    writer.Int64(now + 3600);
    writer.EndObject();
    return Platform::Crypto::EncodeJwtRs256(claims, *key);
}

} // namespace Drapo::Client::Implementations
