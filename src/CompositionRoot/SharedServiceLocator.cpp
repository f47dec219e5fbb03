/*
 * Turns each getter into one typed lookup in the root container. The contract looked up is the
 * getter's own return type, so the two have to change together. Nothing is tested or defaulted in
 * between: what the container gives or throws reaches the caller as it is. `AccountProgress` reads
 * ten of these getters in its constructor and keeps the results, so a later rebinding would not
 * reach an instance already made.
 */
#include "CompositionRoot/SharedServiceLocator.h"

#include "Platform/DI/DiContainer.h"

namespace Drapo::CompositionRoot
{

using namespace Client::Dependencies;

std::shared_ptr<IInternetReachability> SharedServiceLocator::InternetReachability() const
{
    return _container.Resolve<IInternetReachability>();
}

std::shared_ptr<Framework::Logger::ILoggerProvider> SharedServiceLocator::LoggerProvider() const
{
    return _container.Resolve<Framework::Logger::ILoggerProvider>();
}

std::shared_ptr<ITokenStorage> SharedServiceLocator::TokenStorage() const
{
    return _container.Resolve<ITokenStorage>();
}

std::shared_ptr<IDoomsdayScreens> SharedServiceLocator::DoomsdayScreens() const
{
    return _container.Resolve<IDoomsdayScreens>();
}

std::shared_ptr<IFeatureFlags> SharedServiceLocator::FeatureFlags() const
{
    return _container.Resolve<IFeatureFlags>();
}

std::shared_ptr<IConnectSocialAccountProgressDialogs> SharedServiceLocator::ConnectSocialAccountProgressDialogs() const
{
    return _container.Resolve<IConnectSocialAccountProgressDialogs>();
}

std::shared_ptr<IApplicationReboot> SharedServiceLocator::ApplicationReboot() const
{
    return _container.Resolve<IApplicationReboot>();
}

std::shared_ptr<ISocialAccounts> SharedServiceLocator::SocialAccounts() const
{
    return _container.Resolve<ISocialAccounts>();
}

std::shared_ptr<ISaveProgressErrorPopups> SharedServiceLocator::SaveProgressErrorPopups() const
{
    return _container.Resolve<ISaveProgressErrorPopups>();
}

std::shared_ptr<ILoadProgressErrorPopups> SharedServiceLocator::LoadProgressErrorPopups() const
{
    return _container.Resolve<ILoadProgressErrorPopups>();
}

std::shared_ptr<IAccountProgressInformationalPopups> SharedServiceLocator::AccountProgressInformationalPopups() const
{
    return _container.Resolve<IAccountProgressInformationalPopups>();
}

// The "default" is in the getter's name alone: the lookup carries no identifier, so whichever
// provider is bound to the plain `IChunkSizeProvider` contract answers here.
std::shared_ptr<Client::IChunkSizeProvider> SharedServiceLocator::DefaultChunkSizeProvider() const
{
    return _container.Resolve<Client::IChunkSizeProvider>();
}

} // namespace Drapo::CompositionRoot
