/*
 * Registers the model and the service as singles, so the service reads the same model that the
 * remote configuration updates.
 */
#include "Services/Tapjoy/TapjoyInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Tapjoy/TapjoyModel.h"
#include "Services/Tapjoy/TapjoyService.h"

namespace Drapo::ApplicationCore::Service::Tapjoy
{

void TapjoyInstaller::InstallBindings()
{
    auto& container = Container();
    container.BindInterfacesAndSelfTo<TapjoyModel>().AsSingle();
    container.BindInterfacesAndSelfTo<TapjoyService>().AsSingle();
}

} // namespace Drapo::ApplicationCore::Service::Tapjoy
