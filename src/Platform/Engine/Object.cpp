/*
 * Carries out the creation, destruction and scene moves shared by scene objects. Each object gets
 * an anchor when constructed, and the destructor marks it dead; Destroy hands the object to the
 * life cycle's queue, while DestroyImmediate runs the destruction inside the call.
 */
#include "Platform/Engine/Object.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Template.h"

namespace Platform::Engine
{

// The anchor is allocated apart from the object and shared, so whoever still holds it can read the
// flag after the object's memory is gone.
Object::Object() : _anchor(std::make_shared<Detail::ObjectAnchor>())
{
    PLATFORM_ASSERT_MAIN_THREAD();
}

Object::~Object()
{
    // An object freed without going through its destruction (the end of the engine, a template
    // that failed half-built) still leaves its handles reading as gone.
    _anchor->alive = false;
}

void Object::Destroy(Object& object)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    Detail::LifeCycle::Require().QueueDestroy(object);
}

void Object::Destroy(Object* object)
{
    if (object != nullptr)
        Destroy(*object);
}

void Object::DestroyImmediate(Object& object)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Opened before DestroyNow so that it spans the whole destruction, including when a hook
    // throws.
    Detail::LifeCycle::Scope scope;
    object.DestroyNow();
}

void Object::DestroyImmediate(Object* object)
{
    if (object != nullptr)
        DestroyImmediate(*object);
}

void Object::DontDestroyOnLoad(GameObject& object)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // A child is refused and stays in its present scene; only the warning tells the caller.
    if (object.GetTransform().Parent() != nullptr)
    {
        DefaultLogger().Log(LogType::Warning, "DontDestroyOnLoad only works for root objects: " +
                                                  object.Name() + " has a parent.");
        return;
    }
    object.MoveToScene(Engine::Require().Scenes().DontDestroyOnLoadScene());
}

GameObject& Object::Instantiate(const Template& original, Transform* parent)
{
    GameObject& root = Detail::TemplateAccess::BuildAside(original);
    Detail::TemplateAccess::Place(root, parent);
    return root;
}

} // namespace Platform::Engine
