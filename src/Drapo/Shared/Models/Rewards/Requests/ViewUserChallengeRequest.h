#pragma once

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// Marks the result of the challenge `Id` as seen by the player.
struct ViewUserChallengeRequest final : Users::Requests::RequestBase
{
    int Id = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &ViewUserChallengeRequest::Id),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
