/*
 * Carries one makeup identifier and an optional challenge as JSON; the members of the shared
 * request base join the record through the last entry of `JsonMembers`.
 */
#pragma once

#include <optional>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Dressup::Requests
{

struct OwnMakeupRequest final : Users::Requests::RequestBase
{
    int MakeupId = 0;
    // Empty means that no challenge is named; 0 would count as a value.
    std::optional<int> ChallengeId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("MakeupId", &OwnMakeupRequest::MakeupId),
            Field("ChallengeId", &OwnMakeupRequest::ChallengeId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Dressup::Requests
