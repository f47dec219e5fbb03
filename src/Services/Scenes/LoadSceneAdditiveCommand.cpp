/*
 * Awaits the engine's load of one additive scene and then enters it in the scene record, so
 * whoever watches the record hears of the scene after it exists.
 */
#include "Services/Scenes/LoadSceneAdditiveCommand.h"

namespace Drapo::ApplicationLayer::Scenes
{

LoadSceneAdditiveCommand::LoadSceneAdditiveCommand(TypedScene sceneName, std::shared_ptr<ISceneLoader> sceneLoader,
                                                   std::shared_ptr<ISceneService> sceneService)
    : _sceneLoader(std::move(sceneLoader)), _sceneService(std::move(sceneService)), _sceneName(sceneName)
{
}

// The pointers come by value so that the coroutine's own frame holds both services while the load
// is pending, whatever happens to the caller's copies.
Platform::Task<> LoadSceneAdditiveCommand::Run(TypedScene scene, std::shared_ptr<ISceneService> scenes,
                                               std::shared_ptr<ISceneLoader> loader)
{
    co_await loader->LoadSceneAsync(TypedSceneName(scene), Platform::Engine::LoadSceneMode::Additive);
    scenes->Load(scene);
}

Platform::Task<> LoadSceneAdditiveCommand::ExecuteInternal()
{
    return Run(_sceneName, _sceneService, _sceneLoader);
}

} // namespace Drapo::ApplicationLayer::Scenes
