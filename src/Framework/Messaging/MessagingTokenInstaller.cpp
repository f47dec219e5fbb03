/*
 * Registers one shared service under both of its interfaces, so a token sent through one contract
 * reaches the handlers subscribed through the other.
 */
#include "Framework/Messaging/MessagingTokenInstaller.h"

#include "Framework/Messaging/MessagingTokenService.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Messaging
{

void MessagingTokenInstaller::InstallBindings()
{
    Container().BindInterfacesTo<MessagingTokenService>().AsSingle();
}

} // namespace Framework::Messaging
