/*
 * Groups the bindings that several features need into functions that each take a container, add to
 * it and return it. The client library's services come from its own registration lists, the
 * account-progress contracts go to placeholders, and the reboot is split into a shared coordinator
 * and per-consumer objects. Two bindings, the service locator and the tutorial handle, are built
 * by hand around the container itself, so they depend on its lifetime.
 */
#include "CompositionRoot/InstallerExtensions.h"

#include "CompositionRoot/DeferredApplicationReboot.h"
#include "CompositionRoot/Placeholders/AccountProgressInformationalPopupsPlaceholder.h"
#include "CompositionRoot/Placeholders/AccountProgressSettingsPlaceholder.h"
#include "CompositionRoot/Placeholders/AccountProgressTutorialListenerPlaceholder.h"
#include "CompositionRoot/Placeholders/LoadProgressErrorPopupsPlaceholder.h"
#include "CompositionRoot/Placeholders/SaveProgressErrorPopupsPlaceholder.h"
#include "CompositionRoot/Placeholders/SocialAccountsPlaceholder.h"
#include "CompositionRoot/SharedServiceLocator.h"
#include "Drapo/Client/DIExtensions.h"
#include "Platform/DI/DiContainer.h"
#include "Services/Boot/ApplicationReboot.h"
#include "Services/Boot/CircularDependency.h"

namespace Drapo::CompositionRoot
{

using Platform::DI::DiContainer;

DiContainer& InstallerExtensions::BindSharedServices(DiContainer& container)
{
    // The library calls the lambda with each contract and implementation pair, and the empty
    // `type_identity` arguments exist only so that the two types can be deduced. `template To` is
    // required because the result of `Bind` depends on a template parameter. Without `AsSingle`
    // these bindings stay transient; the second call adds it.
    Client::DIExtensions::RegisterTransientClientServices(
        container, []<typename TContract, typename TImplementation>(DiContainer& owner, std::type_identity<TContract>,
                                                                    std::type_identity<TImplementation>)
        { owner.Bind<TContract>().template To<TImplementation>(); });
    Client::DIExtensions::RegisterSingletonClientServices(
        container, []<typename TContract, typename TImplementation>(DiContainer& owner, std::type_identity<TContract>,
                                                                    std::type_identity<TImplementation>)
        { owner.Bind<TContract>().template To<TImplementation>().AsSingle(); });
    // Passed as a ready instance because its constructor is given this very container.
    container.Bind<Client::Dependencies::ISharedServiceLocator>().FromInstance(
        std::make_shared<SharedServiceLocator>(container));
    return container;
}

DiContainer& InstallerExtensions::BindAccountProgress(DiContainer& container)
{
    // NOTE: the settings also take the "AccountProgress" remote key, so they are bound for both.
    container
        .Bind<ApplicationLayer::AccountProgress::IAccountProgressSettings,
              Api::RemoteConfig::IRemoteConfig<ApplicationLayer::AccountProgress::AccountProgressRemoteConfig>>()
        .To<Placeholders::AccountProgressSettingsPlaceholder>()
        .AsSingle();
    container.Bind<Client::Dependencies::ISocialAccounts>().To<Placeholders::SocialAccountsPlaceholder>();
    return container;
}

DiContainer& InstallerExtensions::BindLoadSaveProgressErrors(DiContainer& container)
{
    container.Bind<Client::Dependencies::ILoadProgressErrorPopups>().To<Placeholders::LoadProgressErrorPopupsPlaceholder>();
    container.Bind<Client::Dependencies::ISaveProgressErrorPopups>().To<Placeholders::SaveProgressErrorPopupsPlaceholder>();
    container.Bind<Client::Dependencies::IAccountProgressInformationalPopups>()
        .To<Placeholders::AccountProgressInformationalPopupsPlaceholder>();
    return container;
}

DiContainer& InstallerExtensions::BindAccountProgressTutorialListener(DiContainer& container)
{
    // Single, so the handle below reaches the same listener as every other consumer. The handle
    // resolves `IAccountProgressTutorialListener`, so a replacement class must still implement
    // that interface.
    container.BindInterfacesTo<Placeholders::AccountProgressTutorialListenerPlaceholder>().AsSingle();
    using Handle = ApplicationLayer::Boot::CircularDependency<Api::Tutorial::IAccountProgressTutorialListener>;
    // The handle resolves on each Get, so the container it captures must outlive it: the
    // container owns the handle.
    container.Bind<Handle>().FromInstance(std::make_shared<Handle>(
        [&container] { return container.Resolve<Api::Tutorial::IAccountProgressTutorialListener>(); }));
    return container;
}

DiContainer& LifetimeInstallerExtensions::BindLifetime(DiContainer& container)
{
    // Must stay single: the reboot objects bound below are made anew for each consumer and have
    // only this coordinator in common.
    container.Bind<ApplicationLayer::Boot::RebootCoordinator>().AsSingle();
    // Bound as itself because `DeferredApplicationReboot` asks for the concrete class through its
    // `Lazy`, which it resolves at the first `RebootAsync`.
    container.Bind<ApplicationLayer::Boot::MobileApplicationReboot>();
    container.Bind<Client::Dependencies::IApplicationReboot>().To<DeferredApplicationReboot>();
    return container;
}

} // namespace Drapo::CompositionRoot
