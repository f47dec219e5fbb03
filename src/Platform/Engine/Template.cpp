/*
 * Builds template instances in two steps: BuildAside makes the root and runs the builder while the
 * staging scene receives new objects, then Place moves the finished tree to where it is wanted.
 * Copies of a template share one constant state, so copying one copies only a pointer.
 */
#include "Platform/Engine/Template.h"

#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"

namespace Platform::Engine
{

Template::Template(std::string name, Builder build)
{
    auto state = std::make_shared<State>();
    state->name = std::move(name);
    state->build = std::move(build);
    state->makeRoot = [](std::string rootName) -> GameObject&
    { return GameObject::Create(std::move(rootName)); };
    _state = std::move(state);
}

const std::string& Template::Name() const
{
    // Static because the caller gets a reference, which has to stay valid after the return.
    static const std::string none;
    return _state ? _state->name : none;
}

namespace Detail
{

GameObject& TemplateAccess::BuildAside(const Template& original)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    if (!original)
        throw ArgumentNullException("An empty template cannot be instantiated. (Parameter 'original')");
    SceneManager& scenes = Engine::Require().Scenes();
    LifeCycle::Scope scope;
    scenes.PushConstructionScene(&scenes.StagingScene());
    GameObject* root = nullptr;
    try
    {
        root = &original._state->makeRoot(original._state->name);
        if (original._state->build)
            original._state->build(*root);
    }
    catch (...)
    {
        // Popped before the discard, and once on either path, so that the push never outlives this
        // call.
        scenes.PopConstructionScene();
        // Still null when makeRoot itself threw.
        if (root != nullptr)
            Discard(*root);
        throw;
    }
    scenes.PopConstructionScene();
    return *root;
}

void TemplateAccess::Place(GameObject& instance, Transform* parent)
{
    LifeCycle::Scope scope;
    try
    {
        if (parent != nullptr)
            instance.GetTransform().SetParent(parent, false);
        else
            instance.MoveToScene(Engine::Require().Scenes().SceneForNewRoots());
    }
    catch (...)
    {
        Discard(instance);
        throw;
    }
}

void TemplateAccess::Discard(GameObject& instance)
{
    Object::DestroyImmediate(instance);
}

} // namespace Detail

} // namespace Platform::Engine
