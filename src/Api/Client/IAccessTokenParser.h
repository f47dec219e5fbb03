#pragma once

#include <cstdint>
#include <string_view>

namespace Drapo::Client
{

// Reads the player's profile id out of a server access token. Nothing is verified: the id only
// tells two profiles apart on the client and never decides access.
class IAccessTokenParser
{
public:
    virtual ~IAccessTokenParser() = default;

    virtual std::int32_t GetProfileId(std::string_view accessToken) const = 0;
};

} // namespace Drapo::Client
