/*
 * Sends the player's verdicts on a batch of look pairs for one challenge, and lists them for JSON
 * with the members of `RequestBase`.
 */
#pragma once

#include <vector>

#include "Drapo/Shared/Models/Rewards/Requests/VotingPairRequest.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

struct VotingRequest final : Users::Requests::RequestBase
{
    // One entry per judged pair. An entry whose winner was never set counts as a Draw, because
    // that is the default in `VotingPairRequest`.
    Platform::Nullable<std::vector<VotingPairRequest>> VotingPairs = Platform::EmptyValue;
    int ChallengeId = 0;
    // Echoes unchanged the value received with the pairs.
    int VotingTimes = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("VotingPairs", &VotingRequest::VotingPairs),
            Field("ChallengeId", &VotingRequest::ChallengeId),
            Field("VotingTimes", &VotingRequest::VotingTimes),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
