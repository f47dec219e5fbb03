#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Account::Requests
{

// Asks whether the account of the server access token `AccessToken` has been deleted.
struct AccountDeletedRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> AccessToken;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("AccessToken", &AccountDeletedRequest::AccessToken),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Account::Requests
