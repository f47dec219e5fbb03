#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct FullUserDetailsRequest final : Users::Requests::RequestBase
{
    // Absent for the player's own profile.
    std::optional<int> ProfileId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ProfileId", &FullUserDetailsRequest::ProfileId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
