/*
 * Carries the one streak id a claim refers to, and lists it for JSON together with the members of
 * `RequestBase`.
 */
#pragma once

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct ClaimStreakRewardRequest final : Users::Requests::RequestBase
{
    // Stays 0 until the caller sets it.
    int UserChallengeStreakId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("UserChallengeStreakId", &ClaimStreakRewardRequest::UserChallengeStreakId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
