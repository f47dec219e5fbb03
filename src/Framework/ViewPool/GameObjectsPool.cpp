/*
 * Keeps one template and one object pool per component type, and does the untyped work behind the
 * typed calls of IGameObjectsPool. A template must be added before its type can be taken, released
 * or cleared, since a lookup that finds nothing throws. On a release the ObjectPool first moves
 * the instance to its waiting list, then PutAway hides the scene object. A clear empties the lists
 * first and then runs DestroyInstance on each instance still alive. Failures inside those two
 * steps end as warnings.
 */
#include "Framework/ViewPool/GameObjectsPool.h"

#include "Platform/Core/Logger.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Transform.h"

#include <exception>

namespace Drapo::ApplicationLayer::ViewPool
{

namespace
{

void Warn(const std::string& text)
{
    Platform::DefaultLogger().Log(Platform::LogType::Warning, text);
}

} // namespace

GameObjectsPool::GameObjectsPool(Platform::Engine::Instantiator instantiator,
                                 Platform::Engine::Transform& poolRoot)
    : _poolRoot(poolRoot), _instantiator(instantiator)
{
}

void GameObjectsPool::AddPreset(std::type_index type, const std::string& typeName,
                                const Platform::Engine::Template& preset, PoolMaker makePool)
{
    if (_objectsPresets.contains(type))
    {
        Warn("Preset with type " + typeName + " already added to the pool");
        return;
    }
    _objectsPresets.emplace(type, preset);
    if (_objectsPools.contains(type))
    {
        Warn("Pool for object type " + typeName + " already created");
        return;
    }
    // `makePool` is the one place that still knows the component type; from here the pool is held
    // as a plain IObjectPool, and TypedPool casts it back.
    _objectsPools.emplace(type, makePool());
    _poolOrder.push_back(type);
}

void GameObjectsPool::ClearPool(std::type_index type, const std::string& typeName)
{
    ObjectPoolFor(type, typeName).Clear(&GameObjectsPool::DestroyInstance);
}

void GameObjectsPool::ClearAll()
{
    // Walks the vector because an unordered_map has no dependable order. `at` finds every type:
    // each is listed right after its pool is stored, and no pool is removed.
    for (const auto& type : _poolOrder)
        _objectsPools.at(type)->Clear(&GameObjectsPool::DestroyInstance);
}

IObjectPool& GameObjectsPool::ObjectPoolFor(std::type_index type, const std::string& typeName)
{
    auto found = _objectsPools.find(type);
    if (found == _objectsPools.end())
        throw Platform::KeyNotFoundException("Can't get pool for " + typeName);
    return *found->second;
}

const Platform::Engine::Template& GameObjectsPool::PresetFor(std::type_index type,
                                                             const std::string& typeName)
{
    auto found = _objectsPresets.find(type);
    if (found == _objectsPresets.end())
        throw Platform::KeyNotFoundException("Can't get preset for " + typeName);
    return found->second;
}

void GameObjectsPool::PutAway(Platform::Engine::Component& component, IPoolingGameObject& poolingObject)
{
    // Nothing may escape from here: ReleaseAll has already emptied the taken list, so an exception
    // would leave the remaining instances neither taken nor waiting.
    try
    {
        Platform::Engine::GameObject& object = component.GetGameObject();
        object.SetActive(false);
        // The root is a weak handle and can be gone; the object then stays inactive under its old
        // parent and OnRelease is not called.
        Platform::Engine::Transform* root = _poolRoot.Get();
        if (root == nullptr)
            throw Platform::InvalidOperationException("The pool's hidden root is gone.");
        object.GetTransform().SetParent(root, false);
        poolingObject.OnRelease();
    }
    catch (...)
    {
        Warn("Can't release object on the pool : " + Platform::DescribeException(std::current_exception()));
    }
}

void GameObjectsPool::WarnNotTaken(const std::string& objectName, const std::string& typeName)
{
    Warn("Can't release object " + objectName + " of type " + typeName +
         " on the pool : it is not taken from the pool, the release is ignored");
}

void GameObjectsPool::DestroyInstance(IPoolingGameObject& poolingObject)
{
    try
    {
        poolingObject.OnDestroying();
        // A cross-cast: IPoolingGameObject is no engine type, so the component is found through
        // the instance's dynamic type.
        auto* component = dynamic_cast<Platform::Engine::Component*>(&poolingObject);
        if (component == nullptr)
            throw Platform::InvalidOperationException("A pooled object is not an engine component.");
        Platform::Engine::Object::Destroy(component->GetGameObject());
    }
    catch (...)
    {
        Warn("Can't clear object on the pool : " + Platform::DescribeException(std::current_exception()));
    }
}

} // namespace Drapo::ApplicationLayer::ViewPool
