#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Engine/Ref.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"

namespace Drapo::PresentationLayer::Views::Levels
{

// One reward of a level on its reward card; kept in the "default" view pool.
class LevelThresholdReward : public Framework::Core::Views::BaseView,
                             public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Bank::RewardCard::BaseRewardCard> rewardCard;

    void Show(const Shared::Models::Rewards::Responses::RewardModel& model);
};

} // namespace Drapo::PresentationLayer::Views::Levels
