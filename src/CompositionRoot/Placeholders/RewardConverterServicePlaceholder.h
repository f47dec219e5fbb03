#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Cache/IRewardConverterService.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the reward preparation until the rewards are built: the rewards pass through as they came and the stars list is copied.
class RewardConverterServicePlaceholder final : public Placeholder,
                                   public ApplicationLayer::Cache::IRewardConverterService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::Cache::IRewardConverterService>;

    explicit RewardConverterServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IRewardConverterService", std::move(loggerProvider))
    {
    }

    std::vector<Shared::Models::Rewards::Responses::RewardModel>
    PrepareRewards(const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewardsToPrepare,
                   const std::vector<double>* starsToPrepare, std::vector<double>* newStarList) override
    {
        Called("PrepareRewards");
        if (starsToPrepare && newStarList)
            *newStarList = *starsToPrepare;
        return rewardsToPrepare;
    }
};

} // namespace Drapo::CompositionRoot::Placeholders
