#pragma once

#include "Api/Cache/ICacheService.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialData.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Tutorial
{

// The tutorial challenge's clothes rewards on the concept panel, the most expensive first: one per
// card while cards last, equal prices in the rewards' order; cards left over stay hidden. A
// clothes id the catalogue does not know is left out with a warning; a repeated id is shown as
// often as the rewards give it.
class RewardsContainer final : public Platform::Engine::Behaviour
{
public:
    static constexpr const char* LogTag = "TutorialRewards";

    std::vector<Platform::Engine::Ref<Bank::RewardCard::BaseRewardCard>> rewardCards;

    void SetCacheService(std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService)
    {
        _cacheService = std::move(cacheService);
    }

    void ForceDisableCard();
    void UpdateRewardViewCard(const Shared::Models::Users::Responses::TutorialData& data);

private:
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial
