/*
 * Puts default settings in place of unset ones, because the constructor of PopupService throws on
 * null, then binds settings and service.
 */
#include "Services/Popup/PopupServicesInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/Popup/PopupService.h"

namespace Drapo::ApplicationLayer::Popup
{

void PopupServicesInstaller::InstallBindings()
{
    auto bound = settings ? settings : std::make_shared<Api::Popups::PopupSettings>();
    Container().Bind<Api::Popups::PopupSettings>().FromInstance(bound);
    Container().BindInterfacesTo<PopupService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::Popup
