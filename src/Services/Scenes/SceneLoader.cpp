/*
 * Hands additive loads to the engine's scenes by name and refuses any other mode.
 */
#include "Services/Scenes/SceneLoader.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Engine.h"

namespace Drapo::ApplicationLayer::Scenes
{

Platform::Task<> SceneLoader::LoadSceneAsync(std::string sceneName, Platform::Engine::LoadSceneMode loadMode)
{
    // The refusal is returned inside a failed task, not thrown from this call, so a caller meets
    // it when it awaits.
    if (loadMode != Platform::Engine::LoadSceneMode::Additive)
        return Platform::Task<>::FromException(std::make_exception_ptr(
            Platform::NotSupportedException("Scenes are loaded additively; '" + sceneName + "' was asked in single mode.")));
    return Platform::Engine::Engine::Require().Scenes().LoadSceneAsync(std::move(sceneName));
}

} // namespace Drapo::ApplicationLayer::Scenes
