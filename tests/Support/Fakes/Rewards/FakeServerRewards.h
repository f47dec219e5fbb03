#pragma once

#include "Api/Server/IServerRewards.h"

#include <exception>
#include <functional>
#include <vector>

namespace Support::Fakes
{

// The server's reward claims: every claim answers `events` (or fails with `failure` when set);
// the streak claims' ids are kept in order, and the challenge claims' id lists; a challenge claim
// answers `onChallengeClaim`'s task when set (a test holds the reply there).
class FakeServerRewards : public Drapo::Shared::IServerRewards
{
public:
    using Events = Drapo::Shared::Models::Events::DrapoEvents;

    Platform::Task<Events>
    ClaimChallengeRewards(
        std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimChallengeRewardsRequest> request) override
    {
        challengeClaims.push_back(request && !request->ChallengeRewardIds.IsNull() ? request->ChallengeRewardIds.Get()
                                                                                   : std::vector<int>{});
        if (onChallengeClaim)
            return onChallengeClaim();
        return Answer();
    }
    Platform::Task<Events>
    ClaimLevelRewards(std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimLevelRewardsRequest>) override
    {
        return Answer();
    }
    Platform::Task<Events>
    ClaimUserStarPassRewards(std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimStarPassRewardsRequest>) override
    {
        return Answer();
    }
    Platform::Task<Events>
    ClaimStreakReward(std::optional<Drapo::Shared::Models::Rewards::Requests::ClaimStreakRewardRequest> request) override
    {
        streakClaims.push_back(request ? request->UserChallengeStreakId : -1);
        return Answer();
    }

    Events events;
    std::exception_ptr failure;
    std::vector<int> streakClaims;
    std::vector<std::vector<int>> challengeClaims;
    std::function<Platform::Task<Events>()> onChallengeClaim;

private:
    Platform::Task<Events> Answer() const
    {
        if (failure)
            return Platform::Task<Events>::FromException(failure);
        return Platform::Task<Events>::FromResult(events);
    }
};

} // namespace Support::Fakes
