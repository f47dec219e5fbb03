/*
 * Decodes a token's payload and reads the profile id from it; `AccountProgress` uses this to tell
 * whether two tokens belong to the same profile.
 */
#include "Drapo/Client/AccessTokenParser.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Jwt.h"
#include "Platform/Text/Json.h"

#include <optional>

namespace Drapo::Client
{
namespace
{

struct ProfileIdClaim
{
    // Optional so that a missing id stays distinct from an id of 0, which is returned like any
    // other number.
    std::optional<std::int32_t> Id;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{Field("Id", &ProfileIdClaim::Id)};
    }
};

} // namespace

std::int32_t AccessTokenParser::GetProfileId(std::string_view accessToken) const
{
    const std::string payload = Platform::Crypto::DecodeJwtPayloadUnverified(accessToken);
    const auto claim = Platform::Text::Json::Deserialize<ProfileIdClaim>(payload);
    if (!claim.Id)
        throw Platform::ArgumentException("Token decode succeeded, but failed to get ID from JSON: the payload has no \"Id\"");
    return *claim.Id;
}

} // namespace Drapo::Client
