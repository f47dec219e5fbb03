/*
 * Binds a settings instance and the provider that is constructed from it, so both come from the
 * same container.
 */
#include "Framework/Provider/TapResearch/TapResearchProviderInstaller.h"

#include "Framework/Provider/TapResearch/TapResearchProvider.h"
#include "Platform/DI/DiContainer.h"

namespace Kelbrin::Framework::Provider::TapResearch
{

void TapResearchProviderInstaller::InstallBindings()
{
    auto& container = Container();
    // A shared copy, as the provider's constructor takes a shared_ptr; the installer keeps its own
    // value.
    container.Bind<TapResearchSettings>().FromInstance(std::make_shared<TapResearchSettings>(_settings));
    container.BindInterfacesTo<Internal::TapResearchProvider>().AsSingle();
}

} // namespace Kelbrin::Framework::Provider::TapResearch
