/*
 * Returns a list of challenges, each with the player's entry in it, under the JSON name `Viewed`.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

struct ViewedChallengesResponse final
{
    // Starts as the empty value, not as null, so a new response already holds a list.
    Platform::Nullable<std::vector<UserChallengeResponse>> Viewed = Platform::EmptyValue;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Viewed", &ViewedChallengesResponse::Viewed),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
