#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"

#include <vector>

namespace Drapo::ApplicationLayer::Cache
{

// Readies rewards for display: each hair reward becomes one reward naming its hair group (later
// hairs of a group already seen are dropped); every other reward stays as it is, in order.
// `starsToPrepare` runs parallel to the rewards; when both star lists are given, `newStarList` is
// cleared and receives the stars parallel to the result. Main thread only.
class IRewardConverterService
{
public:
    virtual ~IRewardConverterService() = default;

    virtual std::vector<Shared::Models::Rewards::Responses::RewardModel>
    PrepareRewards(const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewardsToPrepare,
                   const std::vector<double>* starsToPrepare = nullptr,
                   std::vector<double>* newStarList = nullptr) = 0;
};

} // namespace Drapo::ApplicationLayer::Cache
