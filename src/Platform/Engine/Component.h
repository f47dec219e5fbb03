#pragma once

#include "Platform/Core/Disposable.h"
#include "Platform/DI/Forward.h"
#include "Platform/Engine/Forward.h"
#include "Platform/Engine/Object.h"

#include <string>
#include <vector>

namespace Platform::Engine
{

class Component;

namespace Detail
{
class ChangeStamps;
class ComponentAccess;
// Runs the container's injection steps of a component as its concrete type (see
// GameObject::AddComponent); null for a class that declares none.
using ComponentInjector = void (*)(Component& component, DI::DiContainer& container);
// What a component is to the canvases' draw walk, which runs every frame over every element and
// so asks this instead of testing types at run time. A class the walk acts on names itself; a
// class derived from one keeps its base's role.
enum class CanvasRole : unsigned char
{
    None,
    RectTransform,
    Canvas,
    CanvasGroup,
    RectMask,
    ScrollRect,
    Image,
    RawImage,
    Label,
};
} // namespace Detail

// A part of a game object: its transform, its behaviours, later its UI elements. A component
// belongs to one game object for its whole life; the object owns it. Plain components have no
// life-cycle hooks (see Behaviour); they hear of changes of the hierarchy through the two
// notifications below.
//
// The accessors are named `Get...` rather than after their type: a member named `Transform` would
// hide the type `Transform` inside every component class.
//
// A component is an owner of handles (Platform/Core/Disposable.h): `handle.AddTo(component)`
// keeps a subscription, a listener, a frame hook or a countdown until the component is destroyed,
// and its destroy step disposes them, after its OnDestroy (and after its destroy token is
// cancelled); a handle given to a component already destroyed is disposed at once.
class Component : public Object, public IDisposableOwner
{
public:
    // A component freed without its destroy step (a template's part never placed) still ends the
    // handles it holds.
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    std::string Name() const override;

    // The first component of type T on this component's game object, or null.
    template <typename T> T* GetComponent() const;

    // Set once the component is destroyed (its handles read as gone from then on).
    bool IsDestroyed() const { return _destroyed; }

    virtual Detail::CanvasRole GetCanvasRole() const { return Detail::CanvasRole::None; }

protected:
    Component() = default;

    // The transform's parent changed (for this object or one of its ancestors).
    virtual void OnTransformParentChanged() {}
    // A child was added to or removed from this object's transform.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class Behaviour;
    friend class Detail::ChangeStamps;
    friend class Detail::ComponentAccess;
    friend class GameObject;

    // The behaviour's side of activity changes and destruction (nothing for plain components):
    // brings its hooks in line with its state, and runs its destroy hook once.
    virtual void RefreshLifeCycle() {}
    virtual void RunDestroyHooks() {}

    void DestroyNow() override;
    bool DestroyQueued() const override { return _destroyQueued; }
    void MarkDestroyQueued() override { _destroyQueued = true; }

    void AdoptDisposable(Disposable handle) override;
    // The destroy step's end: the handles given to the component are disposed (once).
    void DisposeOwnedHandles();

    GameObject* _gameObject = nullptr;
    Detail::ComponentInjector _injector = nullptr;
    std::vector<Disposable> _ownedHandles;
    bool _handlesEnded = false;
    bool _injected = false;
    bool _destroying = false; // its destruction has begun: it is inactive from then on
    bool _destroyed = false;
    bool _destroyQueued = false;
};

} // namespace Platform::Engine
