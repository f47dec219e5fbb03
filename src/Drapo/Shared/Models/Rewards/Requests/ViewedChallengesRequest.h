#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// A page of the challenges the player has already seen.
struct ViewedChallengesRequest final : Users::Requests::RequestBase
{
    std::optional<int> Skip;
    std::optional<int> Take;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Skip", &ViewedChallengesRequest::Skip),
            Field("Take", &ViewedChallengesRequest::Take),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
