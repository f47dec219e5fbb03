#pragma once

#include "Api/Cache/ICacheService.h"
#include "Api/Cache/IRewardConverterService.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Cache
{

// Readies rewards for the reward views over the catalogue: each hair reward becomes a reward
// naming the hair's group, the first hair of a group standing for it (later ones are dropped with
// their stars); a hair the catalogue does not know is left out, stars included, with a warning
// naming its id. Holds nothing between calls. Main thread only.
class RewardConverterService final : public IRewardConverterService
{
public:
    using Interfaces = Platform::DI::Interfaces<IRewardConverterService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<ICacheService>, std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* LogTag = "RewardConverterService";

    RewardConverterService(std::shared_ptr<ICacheService> cacheService, std::shared_ptr<Platform::ILogger> logger);

    std::vector<Shared::Models::Rewards::Responses::RewardModel>
    PrepareRewards(const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewardsToPrepare,
                   const std::vector<double>* starsToPrepare, std::vector<double>* newStarList) override;

private:
    std::shared_ptr<ICacheService> _cacheService;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::ApplicationLayer::Cache
