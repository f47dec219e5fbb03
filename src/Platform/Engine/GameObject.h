#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Detail/ComponentInjection.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Engine
{

namespace Detail
{
class ChangeStamps;
class ComponentAccess;
class TemplateAccess;
} // namespace Detail

// An object of the scene tree: a name, a layer, its own and its in-hierarchy activity, a
// transform (always its first component) and its other components, in the order they were added.
// A root object belongs to a scene; a child to its parent's scene. The tree owns it: a scene owns
// its roots, an object its children and components.
//
// Activity: an object is active in the hierarchy when it is active itself, its parent is (or, for
// a root, its scene has been set up), and it is not being destroyed. Every change of it runs the
// behaviours' hooks (Awake and OnEnable when it becomes active, OnDisable when it stops), the
// object first, then its children in order.
class GameObject final : public Object
{
public:
    static constexpr const char* DefaultName = "New Game Object";
    // Layers are 0 to 31; 0 is the default layer, 5 the UI's.
    static constexpr int LayerCount = 32;

    // A new, active object with a plain transform: under `parent` (with an identity local
    // placement), else at the root of the scene being set up, else of the active scene. Needs a
    // running engine (InvalidOperationException otherwise).
    static GameObject& Create(std::string name = DefaultName, Transform* parent = nullptr);
    // The same with a transform of a class derived from Transform (the UI's rect transform).
    template <typename TTransform>
    static GameObject& CreateWithTransform(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    std::string Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    static constexpr const char* Untagged = "Untagged";
    // A tag names what an object is for ("MainCamera"); "Untagged" unless set.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // The first object active in the hierarchy with `tag`, in the loaded scenes (the root scene
    // first) depth first, or null. Needs a running engine.
    static GameObject* FindWithTag(std::string_view tag);
    // The first object active in the hierarchy named `name`, in the same order, then among the
    // objects kept across scene loads, or null. Needs a running engine.
    static GameObject* Find(std::string_view name);
    int Layer() const { return _layer; }
    // ArgumentOutOfRangeException outside 0 to 31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    // Adds a component made with `args`. Its hooks run at once when the object is active (Awake,
    // OnEnable). T is a component class other than a transform.
    template <typename T, typename... TArgs> T& AddComponent(TArgs&&... args);
    // The first component that is a T (a class or an interface), or null.
    template <typename T> T* GetComponent() const;
    template <typename T> T& GetOrAddComponent();
    template <typename T> std::vector<T*> GetComponents() const;
    // The first T on this object or below it, depth first (inactive objects only when asked).
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return _components.size(); }
    Component& GetComponentAt(std::size_t index) const;

private:
    friend class Detail::ChangeStamps;
    friend class Detail::ComponentAccess;
    friend class Detail::LifeCycle;
    friend class Detail::TemplateAccess;
    friend class Component;
    friend class Object;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject& CreateCore(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    void AttachComponent(std::unique_ptr<Component> component, Detail::ComponentInjector injector);
    void RefreshComponent(Component& component);
    bool ComputeActive() const;
    void RefreshActivity();

    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::size_t IndexAmongSiblings() const;
    std::unique_ptr<GameObject> DetachFromSiblings();
    void SetSceneRecursive(Scene& scene);
    void MoveToScene(Scene& scene);
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    void DestroyNow() override;
    bool DestroyQueued() const override { return _destroyQueued; }
    void MarkDestroyQueued() override { _destroyQueued = true; }
    void MarkDestroying();
    void RunDestroyHooks();
    void KillHandles();

    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    std::string _name;
    std::string _tag = Untagged;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    bool _destroyQueued = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <typename TTransform>
GameObject& GameObject::CreateWithTransform(std::string name, Transform* parent)
{
    static_assert(std::is_base_of_v<Transform, TTransform>, "an object's transform derives from Transform");
    return CreateCore(std::move(name), std::make_unique<TTransform>(), parent);
}

template <typename T, typename... TArgs> T& GameObject::AddComponent(TArgs&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component class");
    static_assert(!std::is_base_of_v<Transform, T>,
                  "an object has one transform, made with it (GameObject::CreateWithTransform)");
    auto component = std::make_unique<T>(std::forward<TArgs>(args)...);
    T& added = *component;
    AttachComponent(std::move(component), Detail::InjectorFor<T>());
    RefreshComponent(added);
    return added;
}

template <typename T> T* GameObject::GetComponent() const
{
    for (const auto& component : _components)
    {
        if (component->IsDestroyed())
            continue;
        if (auto* found = dynamic_cast<T*>(component.get()))
            return found;
    }
    return nullptr;
}

template <typename T> T& GameObject::GetOrAddComponent()
{
    if (T* found = GetComponent<T>())
        return *found;
    return AddComponent<T>();
}

template <typename T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : _components)
    {
        if (component->IsDestroyed())
            continue;
        if (auto* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    }
    return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const
{
    if (!includeInactive && !_activeInHierarchy)
        return;
    for (const auto& component : _components)
    {
        if (component->IsDestroyed())
            continue;
        if (auto* match = dynamic_cast<T*>(component.get()))
        {
            found.push_back(match);
            if (firstOnly)
                return;
        }
    }
    for (const auto& child : _children)
    {
        child->CollectInChildren(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty())
            return;
    }
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T> T* Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

} // namespace Platform::Engine
