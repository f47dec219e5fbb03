/*
 * Carries one account token in a response and maps it to JSON under a fixed name.
 */
#pragma once

#include <string>

#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Account::Responses
{

// The server access token of the account.
struct AccountAccessTokenResponse final
{
    // Nullable, so test for null before using the text.
    Platform::Nullable<std::string> AccessToken;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("AccessToken", &AccountAccessTokenResponse::AccessToken),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Responses
