#pragma once

#include "Api/Scenes/ISceneService.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/DI/Injection.h"
#include "Services/Scenes/ISceneLoader.h"

#include <memory>

namespace Drapo::ApplicationLayer::Scenes
{

// Loads one additive scene and records it once the engine has loaded it. It does not check
// whether the scene is loaded already (the record keeps one entry either way); a failed load
// fails the command and records nothing.
class LoadSceneAdditiveCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    using Inject = Platform::DI::Constructor<TypedScene, std::shared_ptr<ISceneLoader>, std::shared_ptr<ISceneService>>;

    LoadSceneAdditiveCommand(TypedScene sceneName, std::shared_ptr<ISceneLoader> sceneLoader,
                             std::shared_ptr<ISceneService> sceneService);

    // The same work as a task (the boot loads its first screen so).
    static Platform::Task<> Run(TypedScene scene, std::shared_ptr<ISceneService> scenes,
                                std::shared_ptr<ISceneLoader> loader);

protected:
    Platform::Task<> ExecuteInternal() override;

private:
    std::shared_ptr<ISceneLoader> _sceneLoader;
    std::shared_ptr<ISceneService> _sceneService;
    TypedScene _sceneName;
};

} // namespace Drapo::ApplicationLayer::Scenes
