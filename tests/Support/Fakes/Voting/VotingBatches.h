#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Platform/Core/Guid.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace Support::Fakes
{

// The look identifier "0000000s-0000-0000-0000-00000000pppp" of side `side` of pair `pairId`.
inline Platform::Guid Look(int pairId, int side)
{
    char text[40];
    std::snprintf(text, sizeof text, "%08d-0000-0000-0000-%012d", side, pairId);
    return Platform::Guid::Parse(text);
}

// A voting batch of `pairCount` pairs with ids `firstPairId`, `firstPairId` + 1, ... for
// `challengeId`, rewarding `coins` (none: the limit is reached), its voting open from 2027-01-01
// 00:00 UTC until the next day and its period starting at the first instant.
inline Drapo::Shared::Models::Rewards::Responses::GetVotingResponse
VotingBatch(int challengeId, int pairCount, std::optional<int> coins = 30, int firstPairId = 100)
{
    using namespace Drapo::Shared::Models;
    Rewards::Responses::GetVotingResponse batch;
    batch.ChallengeId = challengeId;
    batch.ChallengeName = "Challenge " + std::to_string(challengeId);
    batch.Description = "Be bold";
    batch.Requirements = {"Hat"};
    batch.VotingPeriodStartDate = Platform::DateTimeOffset(2027, 1, 1, 0, 0, 0, Platform::TimeSpan::Zero());
    batch.CompletionDate = Platform::DateTimeOffset(2027, 1, 2, 0, 0, 0, Platform::TimeSpan::Zero());
    batch.VotingTimes = 1;
    batch.MaxVotingTimes = 3;
    for (int index = 0; index < pairCount; ++index)
        batch.VotingPairs.Edit().emplace_back(firstPairId + index, Look(firstPairId + index, 1),
                                              Look(firstPairId + index, 2));
    if (coins)
    {
        Rewards::Responses::RewardModel reward;
        reward.Currency = Balance::Currency::Coin;
        reward.CurrencyAmount = *coins;
        batch.Reward = reward;
    }
    return batch;
}

} // namespace Support::Fakes
