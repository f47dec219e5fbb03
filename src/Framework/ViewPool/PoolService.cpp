/*
 * Maps string ids to view pools and owns the inactive root object that they all share. Binding a
 * template goes through FindOrCreatePool, which makes a missing pool, while GetPool only looks up
 * and throws. Each pool receives the same instantiator and root, so the constructor must set up
 * the root before any bind.
 */
#include "Framework/ViewPool/PoolService.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"

namespace Drapo::PresentationLayer::Views::ViewPool
{

namespace
{

// Both lookups pass through here, so a bind without an id and a GetPool("default") meet in the
// same pool.
std::string_view KeyOf(std::string_view id)
{
    return id.empty() ? std::string_view(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId) : id;
}

} // namespace

PoolService::PoolService(Platform::Engine::Instantiator instantiator) : _instantiator(instantiator)
{
    Platform::Engine::GameObject& root = Platform::Engine::GameObject::Create(RootName);
    root.SetActive(false);
    Platform::Engine::Object::DontDestroyOnLoad(root);
    _objectsContainer = Platform::Engine::Ref<Platform::Engine::Transform>(root.GetTransform());
}

ApplicationLayer::ViewPool::IGameObjectsPool& PoolService::GetPool(std::string_view id)
{
    auto found = _objectPools.find(KeyOf(id));
    if (found == _objectPools.end())
        throw Platform::KeyNotFoundException("Can't get pool " + std::string(id));
    return *found->second;
}

void PoolService::ClearAll()
{
    for (auto& [id, pool] : _objectPools)
        pool->ClearAll();
}

ApplicationLayer::ViewPool::IGameObjectsPool& PoolService::FindOrCreatePool(std::string_view id)
{
    const std::string_view key = KeyOf(id);
    auto found = _objectPools.find(key);
    if (found != _objectPools.end())
        return *found->second;
    auto pool =
        std::make_unique<ApplicationLayer::ViewPool::GameObjectsPool>(_instantiator, *_objectsContainer);
    // The reference is taken before the move empties `pool`. It stays valid because the map owns
    // the pool through a pointer, whose target does not move.
    auto& added = *pool;
    _objectPools.emplace(std::string(key), std::move(pool));
    return added;
}

} // namespace Drapo::PresentationLayer::Views::ViewPool
