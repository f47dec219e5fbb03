#include "Services/Rewards/ChallengeResultsService.h"

#include <utility>

namespace Drapo::ApplicationLayer::Reward
{

namespace
{

// The server's mark and the season's stars, for a result seen for the first time. The record and
// the services are held by the coroutine until it has ended.
Platform::Task<> MarkViewed(std::shared_ptr<Api::Rewards::IChallengeResultsService::Response> response,
                            std::shared_ptr<Shared::IServerChallenges> serverChallenges,
                            std::shared_ptr<StarPass::IStarPassService> starPassService)
{
    auto& result = *response->Result();
    if (!result.IsViewed)
    {
        // Set before the call, so that a second call made meanwhile neither sends nor adds again.
        result.IsViewed = true;
        Shared::Models::Rewards::Requests::ViewUserChallengeRequest request;
        request.Id = response->Challenge().IsNull() ? 0 : response->Challenge()->Id;
        co_await serverChallenges->MarkChallengeViewed(std::move(request));
        const auto season = starPassService->CurrentSeasonModel();
        if (season && !response->Challenge().IsNull())
        {
            // Compared as instants: a date written at another offset is the same moment.
            const auto& completion = response->Challenge()->CompletionDate;
            if (season->From < completion && completion < season->To)
                starPassService->AddStars(static_cast<float>(result.Stars));
        }
    }
    if (!result.UserRewardModels.IsNull())
        for (auto& reward : result.UserRewardModels.Edit())
            reward.Claimed = true;
}

} // namespace

ChallengeResultsService::ChallengeResultsService(std::shared_ptr<Shared::IServerChallenges> serverChallenges,
                                                 std::shared_ptr<StarPass::IStarPassService> starPassService)
    : _serverChallenges(std::move(serverChallenges)), _starPassService(std::move(starPassService))
{
}

Platform::Task<> ChallengeResultsService::InformAsViewed()
{
    if (!_selectedResults || !_selectedResults->Result())
        return Platform::Task<>::CompletedTask();
    return MarkViewed(_selectedResults, _serverChallenges, _starPassService);
}

void ChallengeResultsService::UpdateViewed()
{
    _viewed.OnNext(Platform::Unit{});
}

} // namespace Drapo::ApplicationLayer::Reward
