/*
 * Lays out pooled reward cards in a zigzag fan and returns them to the pool. Spawn clears the
 * earlier cards first and records each new one, and Despawn releases what was recorded. Construct
 * must run before Spawn.
 */
#include "Views/RewardsSpawn/RewardsSpawner.h"

#include "Platform/Engine/Quaternion.h"

namespace Drapo::PresentationLayer::Views::RewardsSpawn
{

void RewardsSpawner::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService)
{
    _poolService = std::move(poolService);
}

void RewardsSpawner::Spawn(const std::vector<Shared::Models::Rewards::Responses::RewardModel>& preparedRewards)
{
    Despawn();
    auto& pool = _poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    Platform::Engine::Transform* parent = rewardsParent.Get();
    const Platform::Engine::Vector3 start =
        initPos ? initPos->LocalPosition() : Platform::Engine::Vector3{0.0f, 0.0f, 0.0f};
    for (std::size_t index = 0; index < preparedRewards.size(); ++index)
    {
        auto& view = pool.Get<Levels::LevelThresholdReward>(parent);
        view.Show(preparedRewards[index]);
        auto& transform = view.GetTransform();
        transform.SetRotation(Platform::Engine::Quaternion::Euler({0.0f, 0.0f, _angle * sign}));
        const bool odd = index % 2 == 1;
        // With the default offsets and a start at 0, 0, the cards stand at (0, 0), (120, 65) and
        // (220, 0), tilted 15, -15 and 15 degrees. Three cards leave `sign` at -1, so the next
        // spawn begins with -15.
        transform.SetLocalPosition({start.x + offsetX * static_cast<float>(index) + (odd ? offsetXForEven : 0.0f),
                                    start.y + (odd ? offsetYForEven : 0.0f), 0.0f});
        transform.SetAsFirstSibling();
        sign = -sign;
        _activeItems.emplace_back(view);
    }
}

void RewardsSpawner::Despawn()
{
    if (_poolService == nullptr)
    {
        _activeItems.clear();
        return;
    }
    auto& pool = _poolService->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    for (auto& item : _activeItems)
        if (auto* view = item.Get())
            pool.Release(*view);
    _activeItems.clear();
}

} // namespace Drapo::PresentationLayer::Views::RewardsSpawn
