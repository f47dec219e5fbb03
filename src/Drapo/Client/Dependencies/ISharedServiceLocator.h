#pragma once

#include <memory>

#include "Api/Client/IAccountProgressInformationalPopups.h"
#include "Api/Client/IApplicationReboot.h"
#include "Api/Client/IChunkSizeProvider.h"
#include "Api/Client/IConnectSocialAccountProgressDialogs.h"
#include "Api/Client/IDoomsdayScreens.h"
#include "Api/Client/IFeatureFlags.h"
#include "Api/Client/IInternetReachability.h"
#include "Api/Client/ILoadProgressErrorPopups.h"
#include "Api/Client/ISaveProgressErrorPopups.h"
#include "Api/Client/ISocialAccounts.h"
#include "Api/Client/ITokenStorage.h"
#include "Framework/Logger/ILoggerProvider.h"

namespace Drapo::Client::Dependencies
{

// How the hub client library reaches the application: each read answers the service the host
// has bound (the host's implementation resolves it anew from its container on every read, and a
// service that is not bound fails the read). The hub clients take the reachability check, the
// logger provider and the chunk size at construction; the account flows take the others. Main
// thread only.
class ISharedServiceLocator
{
public:
    virtual ~ISharedServiceLocator() = default;

    virtual std::shared_ptr<IInternetReachability> InternetReachability() const = 0;
    virtual std::shared_ptr<Framework::Logger::ILoggerProvider> LoggerProvider() const = 0;
    virtual std::shared_ptr<ITokenStorage> TokenStorage() const = 0;
    virtual std::shared_ptr<IDoomsdayScreens> DoomsdayScreens() const = 0;
    virtual std::shared_ptr<IFeatureFlags> FeatureFlags() const = 0;
    virtual std::shared_ptr<IConnectSocialAccountProgressDialogs> ConnectSocialAccountProgressDialogs() const = 0;
    virtual std::shared_ptr<IApplicationReboot> ApplicationReboot() const = 0;
    virtual std::shared_ptr<ISocialAccounts> SocialAccounts() const = 0;
    virtual std::shared_ptr<ISaveProgressErrorPopups> SaveProgressErrorPopups() const = 0;
    virtual std::shared_ptr<ILoadProgressErrorPopups> LoadProgressErrorPopups() const = 0;
    virtual std::shared_ptr<IAccountProgressInformationalPopups> AccountProgressInformationalPopups() const = 0;
    virtual std::shared_ptr<Client::IChunkSizeProvider> DefaultChunkSizeProvider() const = 0;
};

} // namespace Drapo::Client::Dependencies
