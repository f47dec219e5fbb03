/*
 * Registers the analytics services with the container, so that other code can have them injected.
 */
#include "Services/Analytics/AnalyticsEventsInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Analytics/CustomAnalytic.h"
#include "Services/Analytics/EventParametersService.h"
#include "Services/Analytics/GameEventsService.h"
#include "Services/Analytics/Tutorial/TutorialEventsService.h"
#include "Services/Analytics/Tutorial/TutorialProgressEventTracker.h"

namespace Drapo::ApplicationLayer::Analytics
{

void AnalyticsEventsInstaller::InstallBindings()
{
    auto& container = Container();
    // Bound under its concrete class, so it is requested as CustomAnalytic itself; the bindings
    // below are requested through the interfaces their classes declare.
    container.Bind<CustomAnalytic>().AsSingle();
    container.BindInterfacesTo<GameEventsService>().AsSingle();
    container.BindInterfacesTo<Tutorial::TutorialEventsService>().AsSingle();
    container.BindInterfacesTo<Tutorial::TutorialProgressEventTracker>().AsSingle();
    container.BindInterfacesTo<EventParametersService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Analytics
