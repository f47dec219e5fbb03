#pragma once

#include "Api/Scenes/ISceneService.h"
#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Scenes
{

// Unloads the additive scene it is given (with every object in it) and forgets it once the
// engine has unloaded it; a failed unload fails the command and leaves the record as it was.
class UnloadSceneCommand final : public ::Framework::Core::Commands::AsyncCommand<TypedScene>
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<ISceneService>>;

    explicit UnloadSceneCommand(std::shared_ptr<ISceneService> sceneService) : _sceneService(std::move(sceneService)) {}

protected:
    Platform::Task<> ExecuteInternal(TypedScene scene) override;

private:
    static Platform::Task<> Run(TypedScene scene, std::shared_ptr<ISceneService> scenes);

    std::shared_ptr<ISceneService> _sceneService;
};

} // namespace Drapo::ApplicationLayer::Scenes
