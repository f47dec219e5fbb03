/*
 * Declares four single-instance bindings, two under their own class and two under an interface, in
 * the container that this installer was given.
 */
#include "CompositionRoot/CoreInstaller.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/DI/DiContainer.h"
#include "Services/Scenes/SceneLoader.h"
#include "Services/Scenes/SceneService.h"

namespace Drapo::CompositionRoot
{

void CoreInstaller::InstallBindings()
{
    // Held by reference, so the bindings land in the installer's own container.
    auto& container = Container();
    container.Bind<Framework::Core::Commands::CommandExecutor>().AsSingle();
    container.Bind<Framework::Core::Builders::PresenterBuilder>().AsSingle();
    // Consumers must ask for the interface: this line does not bind the concrete class under its
    // own name.
    container.Bind<ApplicationLayer::Scenes::ISceneLoader>().To<ApplicationLayer::Scenes::SceneLoader>().AsSingle();
    container.Bind<ApplicationLayer::Scenes::ISceneService>().To<ApplicationLayer::Scenes::SceneService>().AsSingle();
}

} // namespace Drapo::CompositionRoot
