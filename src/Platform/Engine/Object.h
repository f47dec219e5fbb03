#pragma once

#include "Platform/Core/Logger.h"
#include "Platform/Engine/Forward.h"

#include <memory>
#include <string>

namespace Platform::Engine
{

namespace Detail
{
class LifeCycle;
// What a weak handle watches: it reads as dead from the moment its object is destroyed.
struct ObjectAnchor
{
    bool alive = true;
};
} // namespace Detail

// The base of everything that lives in the scene tree: game objects and their components. An
// object is owned by the tree (a scene owns its root objects, an object its children and its
// components) and is destroyed only through `Destroy` or `DestroyImmediate`; code that keeps an
// object beyond the current call keeps a `Ref<T>`, which reads as gone once it is destroyed.
//
// Main thread only. Lines logged about an object name it (`ILogContext`).
class Object : public ILogContext
{
public:
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The name of the object (a component's is its game object's).
    virtual std::string Name() const = 0;
    std::string LogContextName() const override { return Name(); }

    // Destroys the object at the end of the current frame (of the next one when called between
    // frames): its behaviours are disabled, then destroyed, with their hooks, and every handle
    // to it reads as gone. Destroying a game object destroys its children and components; a
    // second call, or a call on an object already destroyed, does nothing. A transform cannot be
    // destroyed alone (InvalidOperationException).
    static void Destroy(Object& object);
    static void Destroy(Object* object);
    // The same at once, inside this call. The memory stays until the engine is out of every hook
    // that may still be running on the object, so destroying an object from its own hook is safe.
    static void DestroyImmediate(Object& object);
    static void DestroyImmediate(Object* object);

    // Moves a root object to the scene that survives scene changes (a warning line for an object
    // that has a parent, which survives or not with its root).
    static void DontDestroyOnLoad(GameObject& object);

    // Makes an instance of a template without injection: the tree is built aside, then placed
    // under `parent` keeping its local placement (or at the root of the active scene), where the
    // hooks of its active parts run (create, then enable). The typed form returns the root's
    // component of type T (InvalidOperationException when the root has none).
    static GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
    template <typename T>
    static T& Instantiate(const TypedTemplate<T>& original, Transform* parent = nullptr);

protected:
    Object();

private:
    friend class Detail::LifeCycle;
    template <typename T> friend class Ref;

    // Runs the destruction of this object (the hooks, the handles, the detachment).
    virtual void DestroyNow() = 0;
    virtual bool DestroyQueued() const = 0;
    virtual void MarkDestroyQueued() = 0;

    std::shared_ptr<Detail::ObjectAnchor> _anchor;
};

} // namespace Platform::Engine
