/*
 * Carries a user name on top of the base request, with its JSON mapping.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct UpdateUserNameRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> UserName;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // Inherit adds the entry for RequestBase; without it the list would cover UserName alone.
        return Members{
            Field("UserName", &UpdateUserNameRequest::UserName),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
