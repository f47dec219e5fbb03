#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"

#include <algorithm>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

// What the home screen, the info panel and the tutorial ask of a completed look.
struct CompletedChallengeLooksExtension final
{
    // True when the results flow is done with the look: it has no result, or its result was seen
    // and none of its rewards waits to be claimed.
    static bool ViewedAndAllRewardsClaimed(const Shared::Models::Rewards::Responses::UserChallengeResponse& response)
    {
        if (!response.Result())
            return true;
        const auto& result = *response.Result();
        if (!result.IsViewed)
            return false;
        if (result.UserRewardModels.IsNull())
            return true;
        return std::ranges::all_of(*result.UserRewardModels, [](const auto& reward) { return reward.Claimed; });
    }
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
