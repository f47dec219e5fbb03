/*
 * Registers the level and stars progress services under one interface, told apart by their ids.
 */
#include "Services/FloatNotifications/FloatNotificationInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/FloatNotifications/LevelProgressNotificationService.h"
#include "Services/FloatNotifications/StarsProgressNotificationService.h"

namespace Drapo::ApplicationLayer::FloatNotifications
{

void FloatNotificationInstaller::InstallBindings()
{
    // Both bindings share `IProgressNotificationService`, so the id is what selects between them:
    // a consumer has to ask with the same constant that is used here.
    Container()
        .Bind<IProgressNotificationService>()
        .WithId(IProgressNotificationService::LevelNotificationId)
        .To<LevelProgressNotificationService>()
        .AsSingle();
    Container()
        .Bind<IProgressNotificationService>()
        .WithId(IProgressNotificationService::StarsNotificationId)
        .To<StarsProgressNotificationService>()
        .AsSingle();
}

} // namespace Drapo::ApplicationLayer::FloatNotifications
