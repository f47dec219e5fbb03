/*
 * Turns a reward list into the list to show, looking up each rewarded hair's group through the
 * cache service, and builds the matching star list in the same pass.
 */
#include "Services/Cache/RewardConverterService.h"

#include <set>
#include <string>

namespace Drapo::ApplicationLayer::Cache
{

using Shared::Models::Rewards::Responses::RewardModel;

RewardConverterService::RewardConverterService(std::shared_ptr<ICacheService> cacheService,
                                               std::shared_ptr<Platform::ILogger> logger)
    : _cacheService(std::move(cacheService)), _logger(std::move(logger))
{
}

std::vector<RewardModel> RewardConverterService::PrepareRewards(const std::vector<RewardModel>& rewardsToPrepare,
                                                                const std::vector<double>* starsToPrepare,
                                                                std::vector<double>* newStarList)
{
    // Emptied even when no stars are given. It must not be the same vector as `starsToPrepare`,
    // which is read later.
    if (newStarList != nullptr)
        newStarList->clear();
    const bool withStars = starsToPrepare != nullptr && newStarList != nullptr;
    std::vector<RewardModel> prepared;
    std::set<int> seenGroups;
    for (std::size_t index = 0; index < rewardsToPrepare.size(); ++index)
    {
        const RewardModel& reward = rewardsToPrepare[index];
        if (reward.HairId)
        {
            auto hair = _cacheService->GetHairById(*reward.HairId);
            if (!hair)
            {
                _logger->LogWarning(LogTag, "Rewarded hair " + std::to_string(*reward.HairId) +
                                                " is not in the catalogue: left out");
                continue;
            }
            // Skipping here also skips the star below, which keeps both lists aligned. Hairs 11
            // and 12 of group 3 with stars 1 and 2 give one reward with `HairId` 3 and star 1.
            if (!seenGroups.insert(hair->HairGroupId).second)
                continue;
            RewardModel group;
            group.HairId = hair->HairGroupId;
            prepared.push_back(std::move(group));
        }
        else
            prepared.push_back(reward);
        // `index` counts the input, not the output; a reward beyond the end of the stars gets -1.
        if (withStars)
            newStarList->push_back(index < starsToPrepare->size() ? (*starsToPrepare)[index] : -1.0);
    }
    return prepared;
}

} // namespace Drapo::ApplicationLayer::Cache
