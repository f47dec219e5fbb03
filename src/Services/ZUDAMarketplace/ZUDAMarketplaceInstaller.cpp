/*
 * Wires the marketplace into the container: the parts are bound as single instances, then the
 * service's contract is wrapped in the switch. Classes that ask for `IGCOWMarketplaceService`,
 * such as the life cycle, therefore reach the service through the switch.
 */
#include "Services/ZUDAMarketplace/ZUDAMarketplaceInstaller.h"

#include "Services/ZUDAMarketplace/ZUDAMarketplaceDisabledService.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceLifeCycle.h"
#include "Services/ZUDAMarketplace/ZUDAMarketplaceService.h"

namespace Drapo::ApplicationLayer::ZUDAMarketplace
{

Platform::DI::DiContainer& ZUDAMarketplaceInstaller::BindZUDAMarketplace(Platform::DI::DiContainer& container,
                                                                         const ::Framework::Configs::BuildSettings& settings)
{
    // The settings are read here, once, while binding; the finished object is shared by the switch
    // and other users of the credential.
    container.Bind<IGCOWMarketplaceCredential, ZUDAMarketplaceCredentialProdaction>().FromInstance(
        std::make_shared<ZUDAMarketplaceCredentialProdaction>(ZUDAMarketplaceCredentialProdaction::Read(settings)));
    container.BindInterfacesAndSelfTo<ZUDAMarketplaceExchange>().AsSingle();
    container.BindInterfacesAndSelfTo<ZUDAMarketplaceCurrencyService>().AsSingle();
    container.BindInterfacesAndSelfTo<ZUDAMarketplaceRemoteConfig>().AsSingle();
    container.BindInterfacesAndSelfTo<ZUDAMarketplaceUrl>().AsSingle();
    container.BindInterfacesAndSelfTo<ZUDAMarketplaceLifeCycle>().AsSingle();
    container.BindInterfacesAndSelfTo<ZUDAMarketplaceAnalytics>().AsSingle();
    container.BindInterfacesAndSelfTo<ZUDAMarketplaceService>().AsSingle();
    // The switch receives the bound service as its `inner`. Only this contract is decorated, so
    // `IBankDialogCloseListener` still leads straight to `ZUDAMarketplaceService`.
    container.Decorate<Api::Bank::IGCOWMarketplaceService>().With<ZUDAMarketplaceDisabledService>();
    return container;
}

} // namespace Drapo::ApplicationLayer::ZUDAMarketplace
