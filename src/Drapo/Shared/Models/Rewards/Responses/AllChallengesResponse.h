/*
 * Groups the player's challenges into four lists plus one optional tutorial challenge, each under
 * its own JSON name. The record only holds the groups; it does no sorting or checking of which
 * challenge belongs where.
 */
#pragma once

#include <optional>
#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The player's challenges.
struct AllChallengesResponse final
{
    // This list and the three after it start empty, not null, so a new record can be told from one
    // whose list was set to null.
    Platform::Nullable<std::vector<UserChallengeResponse>> Actual = Platform::EmptyValue;
    Platform::Nullable<std::vector<UserChallengeResponse>> WaitingForResults = Platform::EmptyValue;
    Platform::Nullable<std::vector<UserChallengeResponse>> Unclaimed = Platform::EmptyValue;
    Platform::Nullable<std::vector<UserChallengeResponse>> Viewed = Platform::EmptyValue;
    // Has no value by default.
    std::optional<UserChallengeResponse> TutorialChallenge;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Actual", &AllChallengesResponse::Actual),
            Field("WaitingForResults", &AllChallengesResponse::WaitingForResults),
            Field("Unclaimed", &AllChallengesResponse::Unclaimed),
            Field("Viewed", &AllChallengesResponse::Viewed),
            Field("TutorialChallenge", &AllChallengesResponse::TutorialChallenge),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
