/*
 * Keeps the object tree consistent while user hooks run in the middle of its changes. Creation,
 * activation, moves between scenes and destruction first update ownership or flags, then call
 * RefreshActivity, which compares the cached in-hierarchy state with a fresh one and passes a
 * change down the tree. Since hooks can reshape the tree, walks that run them go over handles and
 * test each entry before use. Destruction goes in fixed stages: mark, deactivate, run destroy
 * hooks, kill handles, detach.
 */
#include "Platform/Engine/GameObject.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"

#include <algorithm>

namespace Platform::Engine
{

namespace
{

// Hooks may add, remove or destroy components and children while the tree is walked: walks go
// over handles taken before, and skip what is gone or has moved away.
std::vector<Ref<Component>> SnapshotComponents(const std::vector<std::unique_ptr<Component>>& components)
{
    std::vector<Ref<Component>> snapshot;
    snapshot.reserve(components.size());
    for (const auto& component : components)
        snapshot.emplace_back(component.get());
    return snapshot;
}

std::vector<Ref<GameObject>> SnapshotChildren(const std::vector<std::unique_ptr<GameObject>>& children)
{
    std::vector<Ref<GameObject>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children)
        snapshot.emplace_back(child.get());
    return snapshot;
}

} // namespace

// Keeps the raw pointer before ownership moves into the component list, where the transform takes
// index 0. The object has no scene or parent yet and stays inactive until CreateCore places it.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name))
{
    _transform = transform.get();
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

namespace
{

// Tests the object before its children, in sibling order. An inactive object ends the search of
// its whole branch, as nothing below it can be active.
template <typename Match> GameObject* FindActive(GameObject& object, const Match& match)
{
    if (!object.ActiveInHierarchy())
        return nullptr;
    if (match(object))
        return &object;
    for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i)
    {
        if (GameObject* found = FindActive(object.GetTransform().GetChild(i).GetGameObject(), match))
            return found;
    }
    return nullptr;
}

GameObject* FindTagged(GameObject& object, std::string_view tag)
{
    return FindActive(object, [tag](const GameObject& candidate) { return candidate.CompareTag(tag); });
}

} // namespace

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    for (Scene* scene : Engine::Require().Scenes().LoadedScenes())
    {
        for (GameObject* root : scene->GetRootGameObjects())
        {
            if (GameObject* found = FindTagged(*root, tag))
                return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view name)
{
    const auto named = [name](const GameObject& candidate) { return candidate._name == name; };
    SceneManager& scenes = Engine::Require().Scenes();
    // A copy of the list, so the kept scene can be appended for this search alone; coming last, it
    // gives a match only when no loaded scene has one.
    std::vector<Scene*> searched = scenes.LoadedScenes();
    searched.push_back(&scenes.DontDestroyOnLoadScene());
    for (Scene* scene : searched)
    {
        for (GameObject* root : scene->GetRootGameObjects())
        {
            if (GameObject* found = FindActive(*root, named))
                return found;
        }
    }
    return nullptr;
}

GameObject& GameObject::Create(std::string name, Transform* parent)
{
    return CreateCore(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject& GameObject::CreateCore(std::string name, std::unique_ptr<Transform> transform, Transform* parent)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Engine& engine = Engine::Require();
    GameObject* parentObject = parent != nullptr ? &parent->GetGameObject() : nullptr;
    // Checked before anything is built, so a hook that runs during a destruction cannot add new
    // objects to the dying branch through here.
    if (parentObject != nullptr && parentObject->_destroying)
        throw InvalidOperationException("Cannot create " + name + " under " + parentObject->Name() +
                                        ": it is being destroyed.");
    Detail::LifeCycle::Scope scope;
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    // Stays valid after the pointer is moved into the tree below: the move changes the owner, not
    // the object's address.
    GameObject& created = *object;
    if (parentObject != nullptr)
    {
        created._parent = parentObject;
        created._scene = parentObject->_scene;
        parentObject->_children.push_back(std::move(object));
    }
    else
    {
        Scene& scene = engine.Scenes().SceneForNewRoots();
        created._scene = &scene;
        scene._roots.push_back(std::move(object));
    }
    Detail::ChangeStamps::Mark(*created._transform);
    // The object starts out inactive, so this turns it on only under an active parent or in a live
    // scene. It must follow the placement above, which ComputeActive reads.
    created.RefreshActivity();
    if (parentObject != nullptr)
        parentObject->NotifyChildrenChanged();
    return created;
}

void GameObject::SetLayer(int layer)
{
    if (layer < 0 || layer >= LayerCount)
        throw ArgumentOutOfRangeException("A layer is from 0 to 31. (Parameter 'layer')");
    _layer = layer;
}

// Changes the object's own flag; the hierarchy state follows only if the parent allows it. Turning
// on a child of an inactive parent sets _activeSelf, but ComputeActive still gives false and no
// hook runs until the parent is turned on.
void GameObject::SetActive(bool active)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    Detail::ChangeStamps::Mark(*_transform);
    Detail::LifeCycle::Scope scope;
    RefreshActivity();
}

Component& GameObject::GetComponentAt(std::size_t index) const
{
    if (index >= _components.size())
        throw ArgumentOutOfRangeException("No component at this index. (Parameter 'index')");
    return *_components[index];
}

// Sets the owner and the injector but runs no hooks: AddComponent calls RefreshComponent
// afterwards, when the component is already in the list.
void GameObject::AttachComponent(std::unique_ptr<Component> component, Detail::ComponentInjector injector)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    component->_gameObject = this;
    component->_injector = injector;
    _components.push_back(std::move(component));
    if (_transform != nullptr)
        Detail::ChangeStamps::Mark(*_transform);
}

void GameObject::RefreshComponent(Component& component)
{
    Detail::LifeCycle::Scope scope;
    component.RefreshLifeCycle();
}

// Reads the parent's cached state instead of climbing to the root, so a parent must be updated
// before its children.
bool GameObject::ComputeActive() const
{
    if (!_activeSelf || _destroying)
        return false;
    if (_parent != nullptr)
        return _parent->_activeInHierarchy;
    return _scene != nullptr && _scene->_live;
}

void GameObject::RefreshActivity()
{
    const bool active = ComputeActive();
    // An unchanged state ends the walk here, since the children depend only on this cached value.
    // When a parent is turned off, a child that was already off is left alone with its whole
    // branch.
    if (active == _activeInHierarchy)
        return;
    // Stored before the hooks run, so that they, the children and a nested SetActive all see the
    // new state.
    _activeInHierarchy = active;
    Detail::ChangeStamps::Mark(*_transform);
    Ref<GameObject> self(this);
    for (auto& entry : SnapshotComponents(_components))
    {
        Component* component = entry.Get();
        if (component != nullptr && component->_gameObject == this)
            component->RefreshLifeCycle();
        // A hook may have destroyed this object; its members must not be touched once the handle
        // is dead.
        if (!self)
            return;
    }
    // A hook may have turned this object back; each child reads the state as it is now.
    for (auto& entry : SnapshotChildren(_children))
    {
        GameObject* child = entry.Get();
        if (child != nullptr && child->_parent == this)
            child->RefreshActivity();
        if (!self)
            return;
    }
}

// Gives the live owning list, not a copy. An object without a parent must already have a scene.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const
{
    return _parent != nullptr ? _parent->_children : _scene->_roots;
}

std::size_t GameObject::IndexAmongSiblings() const
{
    const auto& siblings = Siblings();
    auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<GameObject>& sibling) { return sibling.get() == this; });
    PLATFORM_ASSERT(found != siblings.end(), "an object is missing from its parent's children");
    return static_cast<std::size_t>(found - siblings.begin());
}

std::unique_ptr<GameObject> GameObject::DetachFromSiblings()
{
    auto& siblings = Siblings();
    auto at = siblings.begin() + static_cast<std::ptrdiff_t>(IndexAmongSiblings());
    // Taken out before the erase, which would otherwise delete the object along with its slot.
    // _parent and _scene keep their old values, so the caller has to update them if the object
    // lives on.
    auto owned = std::move(*at);
    siblings.erase(at);
    return owned;
}

// Each object stores its own scene pointer, so a move has to rewrite the whole branch.
void GameObject::SetSceneRecursive(Scene& scene)
{
    _scene = &scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

void GameObject::MoveToScene(Scene& scene)
{
    PLATFORM_ASSERT(_parent == nullptr, "only root objects move between scenes");
    if (_scene == &scene)
        return;
    Detail::LifeCycle::Scope scope;
    // Must come before SetSceneRecursive: a root's sibling list is found through _scene, which
    // still has to name the old scene.
    auto owned = DetachFromSiblings();
    scene._roots.push_back(std::move(owned));
    SetSceneRecursive(scene);
    // A root's activity depends on its scene being live, so moving from a scene that is not live
    // to one that is can switch the branch on.
    RefreshActivity();
}

// Tells the whole branch, not just the object itself, because a new parent also changes the
// ancestors of everything below.
void GameObject::NotifyParentChanged()
{
    Ref<GameObject> self(this);
    for (auto& entry : SnapshotComponents(_components))
    {
        if (Component* component = entry.Get())
            Detail::LifeCycle::CallHook(*component, [component] { component->OnTransformParentChanged(); });
        if (!self)
            return;
    }
    for (auto& entry : SnapshotChildren(_children))
    {
        if (GameObject* child = entry.Get(); child != nullptr && child->_parent == this)
            child->NotifyParentChanged();
        if (!self)
            return;
    }
}

// Tells this object's components only. After the snapshot the loop uses nothing but the handles,
// so it needs no check that the object still exists.
void GameObject::NotifyChildrenChanged()
{
    for (auto& entry : SnapshotComponents(_components))
    {
        if (Component* component = entry.Get())
            Detail::LifeCycle::CallHook(*component, [component] { component->OnTransformChildrenChanged(); });
    }
}

void GameObject::DestroyNow()
{
    if (_destroying)
        return;
    Detail::LifeCycle::Scope scope;
    auto& lifeCycle = Detail::LifeCycle::Require();
    Detail::ChangeStamps::Mark(*_transform);
    // The whole branch is marked before any hook runs: ComputeActive then gives false for each
    // object in it, and a nested DestroyNow on one of them returns at once.
    MarkDestroying();
    // Every behaviour below gets OnDisable (the object first, then its children), then every one
    // that was ever awake gets OnDestroy, in the same order; only then do the handles die.
    RefreshActivity();
    RunDestroyHooks();
    KillHandles();
    // Taken before the object is handed over, since _parent should not be read after that. It is
    // empty for a root, and then nobody is notified.
    Ref<GameObject> parent(_parent);
    lifeCycle.Bury(DetachFromSiblings());
    if (GameObject* formerParent = parent.Get())
        formerParent->NotifyChildrenChanged();
}

void GameObject::MarkDestroying()
{
    _destroying = true;
    for (auto& child : _children)
        child->MarkDestroying();
}

// Runs while the handles are still alive, so a destroy hook can still reach the other objects of
// the branch through them.
void GameObject::RunDestroyHooks()
{
    for (auto& entry : SnapshotComponents(_components))
    {
        if (Component* component = entry.Get(); component != nullptr && component->_gameObject == this)
        {
            component->RunDestroyHooks();
            component->DisposeOwnedHandles();
        }
    }
    for (auto& entry : SnapshotChildren(_children))
    {
        if (GameObject* child = entry.Get(); child != nullptr && child->_parent == this)
            child->RunDestroyHooks();
    }
}

// Calls no component hooks, so it walks the live lists directly. The object's own handles die
// last, after those of its components and children.
void GameObject::KillHandles()
{
    for (auto& component : _components)
    {
        component->_destroying = true;
        component->_destroyed = true;
        Detail::LifeCycle::KillHandles(*component);
    }
    for (auto& child : _children)
    {
        // A child made by a hook during the destruction is destroyed with its parent.
        child->_destroying = true;
        child->KillHandles();
    }
    Detail::LifeCycle::KillHandles(*this);
}

} // namespace Platform::Engine
