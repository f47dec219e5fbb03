#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/VotingPairResponse.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// The voting data: the pairs of looks to judge and the state of the player's voting.
struct GetVotingResponse final
{
    int ChallengeId = 0;
    Platform::Nullable<std::string> ChallengeName;
    // The end of its voting.
    Platform::DateTimeOffset CompletionDate;
    // Empty when there is nothing to judge.
    Platform::Nullable<std::vector<VotingPairResponse>> VotingPairs = Platform::EmptyValue;
    // Absent once the player has reached the voting limit.
    std::optional<RewardModel> Reward;
    bool HasSubscription = false;
    // Votes cast in the current period.
    int VotingTimes = 0;
    int MaxVotingTimes = 0;
    Platform::DateTimeOffset VotingPeriodStartDate;
    Platform::Nullable<std::string> Description;
    Platform::Nullable<std::vector<std::string>> Requirements = Platform::EmptyValue;

    // Exactly 12 hours after `VotingPeriodStartDate`, at its offset. Written, never read.
    Platform::DateTimeOffset NextVotingPeriodStart() const
    {
        return VotingPeriodStartDate + Platform::TimeSpan(12, 0, 0);
    }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ChallengeId", &GetVotingResponse::ChallengeId),
            Field("ChallengeName", &GetVotingResponse::ChallengeName),
            Field("CompletionDate", &GetVotingResponse::CompletionDate),
            Field("VotingPairs", &GetVotingResponse::VotingPairs),
            Field("Reward", &GetVotingResponse::Reward),
            Field("HasSubscription", &GetVotingResponse::HasSubscription),
            Field("VotingTimes", &GetVotingResponse::VotingTimes),
            Field("MaxVotingTimes", &GetVotingResponse::MaxVotingTimes),
            Field("VotingPeriodStartDate", &GetVotingResponse::VotingPeriodStartDate),
            Field("Description", &GetVotingResponse::Description),
            Field("Requirements", &GetVotingResponse::Requirements),
            Computed("NextVotingPeriodStart", &GetVotingResponse::NextVotingPeriodStart),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Responses
