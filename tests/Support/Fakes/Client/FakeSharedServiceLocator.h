/*
 * Serves as the service locator for client code under test, with one public pointer behind each
 * accessor. The accessors all go through `Read`, which logs the name and then returns the pointer
 * as it stands. A test either fills the members itself or starts from `ForHubClients` and changes
 * what it needs, before building the client that will read them. Since members are looked up on
 * every read, a later change reaches later reads, but not a client that kept an earlier pointer.
 */
#pragma once

#include "Drapo/Client/Dependencies/ISharedServiceLocator.h"
#include "Framework/Logger/LudorLoggerProvider.h"
#include "Support/Fakes/CallLog.h"
#include "Support/Fakes/Client/FakeChunkSizeProvider.h"
#include "Support/Fakes/Client/FakeInternetReachability.h"

#include <memory>

namespace Support::Fakes
{

// Answers the services set in its members, null for the others; every read is logged by the
// service's name. `ForHubClients` sets what the hub clients take at construction: the network
// (reachable unless given), the engine's default logger and the application's chunk size.
class FakeSharedServiceLocator : public Drapo::Client::Dependencies::ISharedServiceLocator
{
public:
    template <typename T> using Ptr = std::shared_ptr<T>;
    using IInternetReachability = Drapo::Client::Dependencies::IInternetReachability;
    using ITokenStorage = Drapo::Client::Dependencies::ITokenStorage;
    using IDoomsdayScreens = Drapo::Client::Dependencies::IDoomsdayScreens;
    using IFeatureFlags = Drapo::Client::Dependencies::IFeatureFlags;
    using IConnectSocialAccountProgressDialogs = Drapo::Client::Dependencies::IConnectSocialAccountProgressDialogs;
    using IApplicationReboot = Drapo::Client::Dependencies::IApplicationReboot;
    using ISocialAccounts = Drapo::Client::Dependencies::ISocialAccounts;
    using ISaveProgressErrorPopups = Drapo::Client::Dependencies::ISaveProgressErrorPopups;
    using ILoadProgressErrorPopups = Drapo::Client::Dependencies::ILoadProgressErrorPopups;
    using IAccountProgressInformationalPopups = Drapo::Client::Dependencies::IAccountProgressInformationalPopups;

    // The default argument is evaluated anew for each call, so locators made without a network
    // don't share one. Passing null explicitly leaves the network null, as no fallback is applied
    // here.
    static Ptr<FakeSharedServiceLocator>
    ForHubClients(Ptr<IInternetReachability> network = std::make_shared<FakeInternetReachability>())
    {
        auto locator = std::make_shared<FakeSharedServiceLocator>();
        locator->reachability = std::move(network);
        locator->loggerProvider = std::make_shared<Framework::Logger::LudorLoggerProvider>();
        locator->chunkSize = std::make_shared<FakeChunkSizeProvider>();
        return locator;
    }

    // The log uses the accessor's name and not the member's: this read appears as
    // "InternetReachability()", and `calls.Count("InternetReachability")` counts it.
    Ptr<IInternetReachability> InternetReachability() const override { return Read("InternetReachability", reachability); }
    Ptr<Framework::Logger::ILoggerProvider> LoggerProvider() const override
    {
        return Read("LoggerProvider", loggerProvider);
    }
    Ptr<ITokenStorage> TokenStorage() const override { return Read("TokenStorage", tokenStorage); }
    Ptr<IDoomsdayScreens> DoomsdayScreens() const override { return Read("DoomsdayScreens", doomsdayScreens); }
    Ptr<IFeatureFlags> FeatureFlags() const override { return Read("FeatureFlags", featureFlags); }
    Ptr<IConnectSocialAccountProgressDialogs> ConnectSocialAccountProgressDialogs() const override
    {
        return Read("ConnectSocialAccountProgressDialogs", connectSocialAccountProgressDialogs);
    }
    Ptr<IApplicationReboot> ApplicationReboot() const override { return Read("ApplicationReboot", applicationReboot); }
    Ptr<ISocialAccounts> SocialAccounts() const override { return Read("SocialAccounts", socialAccounts); }
    Ptr<ISaveProgressErrorPopups> SaveProgressErrorPopups() const override
    {
        return Read("SaveProgressErrorPopups", saveProgressErrorPopups);
    }
    Ptr<ILoadProgressErrorPopups> LoadProgressErrorPopups() const override
    {
        return Read("LoadProgressErrorPopups", loadProgressErrorPopups);
    }
    Ptr<IAccountProgressInformationalPopups> AccountProgressInformationalPopups() const override
    {
        return Read("AccountProgressInformationalPopups", accountProgressInformationalPopups);
    }
    // Logged as "DefaultChunkSizeProvider()", although the member behind it is `chunkSize`.
    Ptr<Drapo::Client::IChunkSizeProvider> DefaultChunkSizeProvider() const override
    {
        return Read("DefaultChunkSizeProvider", chunkSize);
    }

    // These pointers start null, and the locator shares ownership of whatever is put in them, so a
    // test can keep its own pointer to a fake and adjust it after handing it over.
    Ptr<IInternetReachability> reachability;
    Ptr<Framework::Logger::ILoggerProvider> loggerProvider;
    Ptr<ITokenStorage> tokenStorage;
    Ptr<IDoomsdayScreens> doomsdayScreens;
    Ptr<IFeatureFlags> featureFlags;
    Ptr<IConnectSocialAccountProgressDialogs> connectSocialAccountProgressDialogs;
    Ptr<IApplicationReboot> applicationReboot;
    Ptr<ISocialAccounts> socialAccounts;
    Ptr<ISaveProgressErrorPopups> saveProgressErrorPopups;
    Ptr<ILoadProgressErrorPopups> loadProgressErrorPopups;
    Ptr<IAccountProgressInformationalPopups> accountProgressInformationalPopups;
    Ptr<Drapo::Client::IChunkSizeProvider> chunkSize;
    // Reads are logged from const members.
    mutable CallLog calls;

private:
    // Logs before returning, and does so for a null service too, so a test can tell that a service
    // was asked for even when none was set. The pointer is returned by value, so the caller's copy
    // keeps the service alive after the member is replaced.
    template <typename T> Ptr<T> Read(const char* name, const Ptr<T>& service) const
    {
        calls.Record(name);
        return service;
    }
};

} // namespace Support::Fakes
