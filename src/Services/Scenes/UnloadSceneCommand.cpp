/*
 * Has the engine unload a scene by name and only then removes it from the record, so the focus
 * change is raised after the scene has gone.
 */
#include "Services/Scenes/UnloadSceneCommand.h"

#include "Platform/Engine/Engine.h"

namespace Drapo::ApplicationLayer::Scenes
{

Platform::Task<> UnloadSceneCommand::ExecuteInternal(TypedScene scene)
{
    return Run(scene, _sceneService);
}

Platform::Task<> UnloadSceneCommand::Run(TypedScene scene, std::shared_ptr<ISceneService> scenes)
{
    co_await Platform::Engine::Engine::Require().Scenes().UnloadSceneAsync(TypedSceneName(scene));
    scenes->Unload(scene);
}

} // namespace Drapo::ApplicationLayer::Scenes
