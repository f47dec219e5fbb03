#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"

#include <optional>

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

// The picture of one reward: its picture tinted by the reward's kind (the currency's own colour for
// a currency), and under it the amount of a currency ("{0:N0}") or the count of stickers ("x{0}").
// Both fields are set by the template; either may be missing.
class BaseRewardCard : public Platform::Engine::Behaviour, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> image;
    Platform::Engine::Ref<Platform::Engine::Label> currencyAmount;

    virtual void Show(const Shared::Models::Rewards::Responses::RewardModel& model);

    const std::optional<Shared::Models::Rewards::Responses::RewardModel>& Reward() const { return _rewardModel; }

    // The tint of a reward's kind.
    static Platform::Engine::Color KindColor(const Shared::Models::Rewards::Responses::RewardModel& model);
    // A card of `size` under `parent`: a rounded picture filling it and the amount in its lower part.
    static BaseRewardCard& Build(Platform::Engine::Transform& parent, Platform::Engine::Vector2 size);

private:
    std::optional<Shared::Models::Rewards::Responses::RewardModel> _rewardModel;
};

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
