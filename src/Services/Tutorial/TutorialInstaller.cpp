/*
 * Registers the model under its interface and its own type, because `TutorialService` takes the
 * concrete class and must read the instance the configuration updates.
 */
#include "Services/Tutorial/TutorialInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Tutorial/TutorialModel.h"
#include "Services/Tutorial/TutorialService.h"

namespace Drapo::ApplicationLayer::Tutorial
{

void TutorialInstaller::InstallBindings()
{
    Container().BindInterfacesAndSelfTo<TutorialModel>().AsSingle();
    Container().Bind<ITutorialService>().To<TutorialService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Tutorial
