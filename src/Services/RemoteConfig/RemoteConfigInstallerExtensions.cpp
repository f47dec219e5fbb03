/*
 * Registers the binding through which whoever asks the container for IFeatureFlags receives a
 * FeatureFlags, then returns the same container so calls can be chained.
 */
#include "Services/RemoteConfig/RemoteConfigInstallerExtensions.h"

#include "Platform/DI/DiContainer.h"
#include "Services/RemoteConfig/FeatureFlags.h"

namespace Drapo::ApplicationLayer::RemoteConfig
{

Platform::DI::DiContainer& RemoteConfigInstallerExtensions::BindRemoteConfig(Platform::DI::DiContainer& container)
{
    container.Bind<Client::Dependencies::IFeatureFlags>().To<FeatureFlags>();
    return container;
}

} // namespace Drapo::ApplicationLayer::RemoteConfig
