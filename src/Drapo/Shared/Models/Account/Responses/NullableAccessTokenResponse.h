#pragma once

#include <optional>
#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Account::Responses
{

// The server access token of the account, when there is one: an absent token is a normal reply.
struct NullableAccessTokenResponse final
{
    std::optional<std::string> AccessToken;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("AccessToken", &NullableAccessTokenResponse::AccessToken),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Responses
