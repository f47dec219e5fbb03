/*
 * Registers the attribution bridge under its interface and hands back the container it was given,
 * so that further bindings can be chained onto the call.
 */
#include "Services/UserServices/UserServicesInstallerExtensions.h"

#include "Platform/DI/DiContainer.h"
#include "Services/UserServices/AppsFlyerAnalyticBridge.h"

namespace Drapo::ApplicationLayer::UserServices
{

Platform::DI::DiContainer&
UserServicesInstallerExtensions::BindAppsFlyerAnalyticBridge(Platform::DI::DiContainer& container)
{
    container.Bind<Api::Analytics::IAppsFlyerAnalyticBridge>().To<AppsFlyerAnalyticBridge>().AsSingle();
    return container;
}

} // namespace Drapo::ApplicationLayer::UserServices
