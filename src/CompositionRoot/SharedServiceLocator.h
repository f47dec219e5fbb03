#pragma once

#include "Drapo/Client/Dependencies/ISharedServiceLocator.h"
#include "Platform/DI/Forward.h"

namespace Drapo::CompositionRoot
{

// How the hub client library reaches the run's services: every read resolves its contract from
// the root container anew and keeps nothing, so a transient contract gives a new object on each
// read and a single one the same object. A contract that is not bound fails the read. The
// container owns this locator (bound as an instance), so it never outlives it. Main thread only.
class SharedServiceLocator final : public Client::Dependencies::ISharedServiceLocator
{
public:
    explicit SharedServiceLocator(Platform::DI::DiContainer& container) : _container(container) {}

    std::shared_ptr<Client::Dependencies::IInternetReachability> InternetReachability() const override;
    std::shared_ptr<Framework::Logger::ILoggerProvider> LoggerProvider() const override;
    std::shared_ptr<Client::Dependencies::ITokenStorage> TokenStorage() const override;
    std::shared_ptr<Client::Dependencies::IDoomsdayScreens> DoomsdayScreens() const override;
    std::shared_ptr<Client::Dependencies::IFeatureFlags> FeatureFlags() const override;
    std::shared_ptr<Client::Dependencies::IConnectSocialAccountProgressDialogs>
    ConnectSocialAccountProgressDialogs() const override;
    std::shared_ptr<Client::Dependencies::IApplicationReboot> ApplicationReboot() const override;
    std::shared_ptr<Client::Dependencies::ISocialAccounts> SocialAccounts() const override;
    std::shared_ptr<Client::Dependencies::ISaveProgressErrorPopups> SaveProgressErrorPopups() const override;
    std::shared_ptr<Client::Dependencies::ILoadProgressErrorPopups> LoadProgressErrorPopups() const override;
    std::shared_ptr<Client::Dependencies::IAccountProgressInformationalPopups>
    AccountProgressInformationalPopups() const override;
    std::shared_ptr<Client::IChunkSizeProvider> DefaultChunkSizeProvider() const override;

private:
    Platform::DI::DiContainer& _container;
};

} // namespace Drapo::CompositionRoot
