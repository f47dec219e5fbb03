#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Views/Levels/LevelThresholdReward.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::RewardsSpawn
{

// A small fan of reward cards (pooled `LevelThresholdReward` views of the "default" pool) under
// `rewardsParent`: card i stands `offsetX` × i right of `initPos`, every second one shifted by the
// even offsets, each tilted `_angle` degrees the other way from the one before and drawn behind
// it. The tilt direction carries over from one spawn to the next. Main thread only.
class RewardsSpawner : public Platform::Engine::Behaviour
{
public:
    float _angle = 15.0f;
    float sign = 1.0f;
    Platform::Engine::Ref<Platform::Engine::Transform> rewardsParent;
    Platform::Engine::Ref<Platform::Engine::Transform> initPos;
    float offsetX = 110.0f;
    float offsetYForEven = 65.0f;
    float offsetXForEven = 10.0f;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&RewardsSpawner::Construct>;

    // Replaces the shown cards with one per reward.
    void Spawn(const std::vector<Shared::Models::Rewards::Responses::RewardModel>& preparedRewards);
    // Gives every shown card back to the pool.
    void Despawn();

    const std::vector<Platform::Engine::Ref<Levels::LevelThresholdReward>>& ActiveItems() const
    {
        return _activeItems;
    }

private:
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::vector<Platform::Engine::Ref<Levels::LevelThresholdReward>> _activeItems;
};

} // namespace Drapo::PresentationLayer::Views::RewardsSpawn
