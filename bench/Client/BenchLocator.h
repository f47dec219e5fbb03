#pragma once

// What the client library needs of the application in the client benchmarks: the internet always
// reachable, the discarding logger provider, the application's 32 KiB upload chunks, and nothing
// of the screens and dialogs.

#include "Drapo/Client/HubrixClient.h"
#include "Framework/Logger/NullLoggerProvider.h"
#include "Services/API/ChunkSizeProvider.h"

#include <memory>

namespace Drapo::Client::Bench
{

class Reachable final : public Dependencies::IInternetReachability
{
public:
    bool IsInternetReachable() override { return true; }
};

class Locator final : public Dependencies::ISharedServiceLocator
{
public:
    std::shared_ptr<Dependencies::IInternetReachability> InternetReachability() const override
    {
        return std::make_shared<Reachable>();
    }
    std::shared_ptr<Framework::Logger::ILoggerProvider> LoggerProvider() const override
    {
        return std::make_shared<Framework::Logger::NullLoggerProvider>();
    }
    std::shared_ptr<Dependencies::ITokenStorage> TokenStorage() const override { return nullptr; }
    std::shared_ptr<Dependencies::IDoomsdayScreens> DoomsdayScreens() const override { return nullptr; }
    std::shared_ptr<Dependencies::IFeatureFlags> FeatureFlags() const override { return nullptr; }
    std::shared_ptr<Dependencies::IConnectSocialAccountProgressDialogs>
    ConnectSocialAccountProgressDialogs() const override
    {
        return nullptr;
    }
    std::shared_ptr<Dependencies::IApplicationReboot> ApplicationReboot() const override { return nullptr; }
    std::shared_ptr<Dependencies::ISocialAccounts> SocialAccounts() const override { return nullptr; }
    std::shared_ptr<Dependencies::ISaveProgressErrorPopups> SaveProgressErrorPopups() const override
    {
        return nullptr;
    }
    std::shared_ptr<Dependencies::ILoadProgressErrorPopups> LoadProgressErrorPopups() const override
    {
        return nullptr;
    }
    std::shared_ptr<Dependencies::IAccountProgressInformationalPopups>
    AccountProgressInformationalPopups() const override
    {
        return nullptr;
    }
    std::shared_ptr<IChunkSizeProvider> DefaultChunkSizeProvider() const override
    {
        return std::make_shared<ApplicationLayer::API::ChunkSizeProvider>();
    }
};

} // namespace Drapo::Client::Bench
