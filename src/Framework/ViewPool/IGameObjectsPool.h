#pragma once

#include "Framework/ViewPool/IObjectPool.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/ObjectPool.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/TypeName.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Instantiator.h"
#include "Platform/Engine/Template.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Drapo::ApplicationLayer::ViewPool
{

// A pool of view instances: one template and one object pool per component type, keyed by the
// type argument of the calls (a template added as `Add<A>` is found by `Get<A>`, not by `Get`
// of a class derived from A).
//
// The typed operations are templates over a few operations of the pool's own, since a C++ virtual
// function cannot be a template. Main thread only.
class IGameObjectsPool
{
public:
    virtual ~IGameObjectsPool() = default;

    // Registers the template of TPreset; a second template for the type is refused with a warning.
    template <typename TPreset> void Add(const Platform::Engine::TypedTemplate<TPreset>& preset);
    // Destroys every instance of TObject, waiting or taken (OnDestroying first); the template stays.
    template <typename TObject> void ClearAll();
    // The same for every type of the pool.
    virtual void ClearAll() = 0;
    // An instance of TObject: the last one given back (OnGet), else a new one made from the
    // template through the container with `args` as extra injection arguments (OnCreate). Placed
    // under `parent` (when given) without keeping its world placement, then activated. Fails when
    // the type has no object pool or no template.
    template <typename TObject, typename... TArgs>
    TObject& Get(Platform::Engine::Transform* parent = nullptr, TArgs&&... args);
    // Gives an instance back: deactivated, moved under the pool's hidden root, OnRelease. A
    // release of an instance that is not taken is ignored with a warning.
    template <typename TObject> void Release(TObject& poolingObject);
    // Gives back every taken instance of TObject, in the order taken.
    template <typename TObject> void ReleaseAll();

protected:
    using PoolMaker = std::unique_ptr<IObjectPool> (*)();

    virtual void AddPreset(std::type_index type, const std::string& typeName,
                           const Platform::Engine::Template& preset, PoolMaker makePool) = 0;
    virtual void ClearPool(std::type_index type, const std::string& typeName) = 0;
    // The object pool of a type; "Can't get pool for <type>" when there is none.
    virtual IObjectPool& ObjectPoolFor(std::type_index type, const std::string& typeName) = 0;
    // The template of a type; "Can't get preset for <type>" when there is none.
    virtual const Platform::Engine::Template& PresetFor(std::type_index type,
                                                        const std::string& typeName) = 0;
    virtual const Platform::Engine::Instantiator& PoolInstantiator() const = 0;
    // Deactivates, moves under the hidden root and calls OnRelease; failures become warnings.
    virtual void PutAway(Platform::Engine::Component& component, IPoolingGameObject& poolingObject) = 0;
    virtual void WarnNotTaken(const std::string& objectName, const std::string& typeName) = 0;

private:
    template <typename TObject> ObjectPool<TObject>& TypedPool();
};

template <typename TObject> ObjectPool<TObject>& IGameObjectsPool::TypedPool()
{
    static_assert(std::is_base_of_v<Platform::Engine::Component, TObject> &&
                      std::is_base_of_v<IPoolingGameObject, TObject>,
                  "pooled objects are engine components that implement IPoolingGameObject");
    IObjectPool& pool = ObjectPoolFor(std::type_index(typeid(TObject)), Platform::DI::TypeName<TObject>());
    auto* typed = dynamic_cast<ObjectPool<TObject>*>(&pool);
    if (typed == nullptr)
        throw Platform::InvalidOperationException(
            "Pool type is incorrect: expected " + Platform::DI::TypeName<ObjectPool<TObject>>() +
            ", actual " + Platform::DI::TypeName(std::type_index(typeid(pool))));
    return *typed;
}

template <typename TPreset> void IGameObjectsPool::Add(const Platform::Engine::TypedTemplate<TPreset>& preset)
{
    static_assert(std::is_base_of_v<IPoolingGameObject, TPreset>, "pooled objects are IPoolingGameObject");
    AddPreset(std::type_index(typeid(TPreset)), Platform::DI::TypeName<TPreset>(), preset.GetTemplate(),
              []() -> std::unique_ptr<IObjectPool> { return std::make_unique<ObjectPool<TPreset>>(); });
}

template <typename TObject> void IGameObjectsPool::ClearAll()
{
    ClearPool(std::type_index(typeid(TObject)), Platform::DI::TypeName<TObject>());
}

template <typename TObject, typename... TArgs>
TObject& IGameObjectsPool::Get(Platform::Engine::Transform* parent, TArgs&&... args)
{
    ObjectPool<TObject>& pool = TypedPool<TObject>();
    TObject& instance = pool.Get(
        [&]() -> TObject&
        {
            const Platform::Engine::TypedTemplate<TObject> preset(
                PresetFor(std::type_index(typeid(TObject)), Platform::DI::TypeName<TObject>()));
            TObject& made = PoolInstantiator().InstantiateTemplateForComponent(preset, nullptr, args...);
            static_cast<IPoolingGameObject&>(made).OnCreate();
            return made;
        },
        [](TObject& reused) { static_cast<IPoolingGameObject&>(reused).OnGet(); });
    Platform::Engine::GameObject& object = instance.GetGameObject();
    if (parent != nullptr)
        object.GetTransform().SetParent(parent, false);
    object.SetActive(true);
    return instance;
}

template <typename TObject> void IGameObjectsPool::Release(TObject& poolingObject)
{
    ObjectPool<TObject>& pool = TypedPool<TObject>();
    if (!pool.Release(poolingObject))
    {
        WarnNotTaken(poolingObject.GetGameObject().Name(), Platform::DI::TypeName<TObject>());
        return;
    }
    PutAway(poolingObject, poolingObject);
}

template <typename TObject> void IGameObjectsPool::ReleaseAll()
{
    TypedPool<TObject>().ReleaseAll([this](TObject& instance) { PutAway(instance, instance); });
}

} // namespace Drapo::ApplicationLayer::ViewPool
