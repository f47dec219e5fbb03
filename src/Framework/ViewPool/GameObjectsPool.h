#pragma once

#include "Framework/ViewPool/IGameObjectsPool.h"
#include "Platform/Engine/Ref.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Drapo::ApplicationLayer::ViewPool
{

// The pool of the pool service. Its warnings are untagged warning lines of the engine's default
// logger.
class GameObjectsPool : public IGameObjectsPool
{
public:
    GameObjectsPool(Platform::Engine::Instantiator instantiator, Platform::Engine::Transform& poolRoot);

    using IGameObjectsPool::ClearAll;
    void ClearAll() override;

protected:
    void AddPreset(std::type_index type, const std::string& typeName,
                   const Platform::Engine::Template& preset, PoolMaker makePool) override;
    void ClearPool(std::type_index type, const std::string& typeName) override;
    IObjectPool& ObjectPoolFor(std::type_index type, const std::string& typeName) override;
    const Platform::Engine::Template& PresetFor(std::type_index type, const std::string& typeName) override;
    const Platform::Engine::Instantiator& PoolInstantiator() const override { return _instantiator; }
    void PutAway(Platform::Engine::Component& component, IPoolingGameObject& poolingObject) override;
    void WarnNotTaken(const std::string& objectName, const std::string& typeName) override;

private:
    // Destroys one instance of a clear: OnDestroying, then its scene object; failures are warnings.
    static void DestroyInstance(IPoolingGameObject& poolingObject);

    std::unordered_map<std::type_index, Platform::Engine::Template> _objectsPresets;
    std::unordered_map<std::type_index, std::unique_ptr<IObjectPool>> _objectsPools;
    Platform::Engine::Ref<Platform::Engine::Transform> _poolRoot;
    Platform::Engine::Instantiator _instantiator;
    // The types in the order their pools were made: the order of a full clear.
    std::vector<std::type_index> _poolOrder;
};

} // namespace Drapo::ApplicationLayer::ViewPool
