/*
 * Stores a copy of the installer's settings in the container and binds the offer provider, whose
 * constructor takes those settings, as a single instance under its interfaces.
 */
#include "Framework/Provider/Tapjoy/TapjoyProviderInstaller.h"

#include "Framework/Provider/Tapjoy/TapjoyProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Kelbrin::Framework::Provider::Tapjoy
{

void TapjoyProviderInstaller::InstallBindings()
{
    auto& container = Container();
    container.Bind<TapjoySettings>().FromInstance(std::make_shared<TapjoySettings>(_settings));
    container.BindInterfacesTo<Internal::TapjoyProvider>().AsSingle();
}

} // namespace Kelbrin::Framework::Provider::Tapjoy
