/*
 * Registers both services as single instances, so that alerts and confirmations go through the
 * same display and wait for the same area.
 */
#include "Framework/InGamePopup/InGamePopupInstaller.h"

#include "Framework/InGamePopup/InGamePopupService.h"
#include "Framework/InGamePopup/PopupDisplayService.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::InGamePopup
{

void InGamePopupInstaller::InstallBindings()
{
    Container().BindInterfacesTo<PopupDisplayService>().AsSingle();
    Container().BindInterfacesTo<InGamePopupService>().AsSingle();
}

} // namespace Framework::InGamePopup
