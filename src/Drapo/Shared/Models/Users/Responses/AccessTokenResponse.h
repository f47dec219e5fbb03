#pragma once

#include <optional>
#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Users::Responses
{

// The token reply of the sign-in operations: the one record that fixes its own JSON names, the same
// on both transports.
struct AccessTokenResponse final
{
    // Never written to a log.
    std::optional<std::string> AccessToken;
    // The lifetime of the token in seconds.
    int ExpiresIn = 0;
    Platform::Nullable<std::string> TokenType;
    Platform::Nullable<std::string> Scope;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("access_token", &AccessTokenResponse::AccessToken),
            Field("expires_in", &AccessTokenResponse::ExpiresIn),
            Field("token_type", &AccessTokenResponse::TokenType),
            Field("scope", &AccessTokenResponse::Scope),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Responses
