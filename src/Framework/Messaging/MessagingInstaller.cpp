/*
 * Binds the implementer and the messaging service that receives it.
 */
#include "Framework/Messaging/MessagingInstaller.h"

#include "Framework/Messaging/AndroidFirebaseMessaging.h"
#include "Framework/Messaging/FirebaseMessagingService.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Messaging
{

void MessagingInstaller::InstallBindings()
{
    Container().Bind<IPushNotification>().To<AndroidFirebaseMessaging>().AsCached();
    // NonLazy matters because the service's constructor cancels old reminders and subscribes to
    // focus and quit events, even if nothing asks for it.
    Container().BindInterfacesTo<FirebaseMessagingService>().AsSingle().NonLazy();
}

} // namespace Framework::Messaging
