#pragma once

#include "Api/Analytics/IAppsFlyerAnalyticBridge.h"
#include "Api/Firebase/IFirebaseAnalytics.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Api/Messaging/IMessagingTokenReceiver.h"
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerSettings.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/DI/Installer.h"

#include <memory>

namespace Framework::Analytics
{

namespace AppsFlyerAnalytics
{
class AppsFlyerMobileAnalytics;
}

// The production analytics: the consent step (IAttRequest to AppTacking) and the dispatcher,
// bound to all its contracts as one object made when the container starts, over its sinks in
// this order: the publish-subscribe sink (bound as a single instance with its persistent queue),
// the attribution sink, then the outside services' sink, which is also the only property service.
// The attribution and outside services' sinks are made here. The attribution sink is also bound as
// the conversion-data query, its callback component as IAttributionCallbacks (made at the first
// resolve or at the sink's start), with the conversion switch over it and the remote media-source
// list it reads.
class AnalyticsInstaller final : public Platform::DI::Installer
{
public:
    using Inject =
        Platform::DI::Constructor<std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics>,
                                  std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer>,
                                  std::shared_ptr<Platform::ILogger>,
                                  std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenReceiver>,
                                  std::shared_ptr<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge>,
                                  std::shared_ptr<AppsFlyerAnalytics::AppsFlyerSettings>>;

    AnalyticsInstaller(
        std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> firebaseAnalytics,
        std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> firebaseServicesInitializer,
        std::shared_ptr<Platform::ILogger> logger,
        std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenReceiver> messagingTokenReceiver,
        std::shared_ptr<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge> appsFlyerAnalyticBridge,
        std::shared_ptr<AppsFlyerAnalytics::AppsFlyerSettings> appsFlyerSettings);

    void InstallBindings() override;

private:
    std::shared_ptr<AppsFlyerAnalytics::AppsFlyerMobileAnalytics> BindAppsFlyer();

    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> _firebaseAnalytics;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> _firebaseServicesInitializer;
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenReceiver> _messagingTokenReceiver;
    std::shared_ptr<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge> _appsFlyerAnalyticBridge;
    std::shared_ptr<AppsFlyerAnalytics::AppsFlyerSettings> _appsFlyerSettings;
};

} // namespace Framework::Analytics
