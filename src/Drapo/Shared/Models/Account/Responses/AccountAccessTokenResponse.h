#pragma once

#include <string>

#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Account::Responses
{

// The server access token of the account.
struct AccountAccessTokenResponse final
{
    std::string AccessToken;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("AccessToken", &AccountAccessTokenResponse::AccessToken),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Responses
