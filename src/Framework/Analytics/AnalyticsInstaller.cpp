/*
 * Builds the analytics sinks and binds the dispatcher that feeds them. Two sinks are made at once
 * during installation, and the third is bound and resolved only when the dispatcher is made. The
 * attribution sink is shared: the object the dispatcher sends to is the same one the container
 * hands out as the conversion-data service.
 */
#include "Framework/Analytics/AnalyticsInstaller.h"

#include "Framework/Analytics/AppTacking.h"
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerDefaultEvents.h"
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerMobileAnalytics.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/AppsFlyerConversionConfig.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/MobileCollectLudorAnalytics.h"
#include "Framework/Analytics/CompositeAnalytics.h"
#include "Framework/Analytics/FirebaseAnalyticService.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubAnalytics.h"
#include "Framework/Analytics/GooglePubSub/GooglePubSubMessageQueue.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Analytics
{

AnalyticsInstaller::AnalyticsInstaller(
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> firebaseAnalytics,
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> firebaseServicesInitializer,
    std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenReceiver> messagingTokenReceiver,
    std::shared_ptr<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge> appsFlyerAnalyticBridge,
    std::shared_ptr<AppsFlyerAnalytics::AppsFlyerSettings> appsFlyerSettings)
    : _firebaseAnalytics(std::move(firebaseAnalytics)),
      _firebaseServicesInitializer(std::move(firebaseServicesInitializer)), _logger(std::move(logger)),
      _messagingTokenReceiver(std::move(messagingTokenReceiver)),
      _appsFlyerAnalyticBridge(std::move(appsFlyerAnalyticBridge)),
      _appsFlyerSettings(std::move(appsFlyerSettings))
{
}

void AnalyticsInstaller::InstallBindings()
{
    // Made here, not bound on its own: the factory lambda below holds the pointer until the
    // dispatcher takes it.
    auto firebase =
        std::make_shared<FirebaseAnalyticService>(_firebaseAnalytics, _firebaseServicesInitializer, _logger);
    // Must run before the dispatcher's binding, whose lambda captures the returned pointer.
    auto appsFlyer = BindAppsFlyer();

    Container().Bind<Drapo::Api::Analytics::IAttRequest>().To<AppTacking>().AsSingle();
    Container()
        .Bind<GooglePubSub::IGooglePubSubMessageQueue>()
        .To<GooglePubSub::GooglePubSubMessageQueue>()
        .AsSingle();
    // Bound by its own type, so the container supplies its dependencies and the factory below can
    // resolve it.
    Container().Bind<GooglePubSub::GooglePubSubAnalytics>().AsSingle();

    // A local copy lets the lambda capture the logger without `this`, so the factory does not
    // depend on the installer's lifetime.
    auto logger = _logger;
    // `AsSingle` with `NonLazy` makes one dispatcher at container start, even if nothing asks for
    // it. That also resolves the publish-subscribe sink then, so its dependencies must be bound by
    // that time.
    Container()
        .BindInterfacesTo<CompositeAnalytics>()
        .FromMethod(
            [logger, appsFlyer, firebase](Platform::DI::DiContainer& container)
            {
                auto composite = std::make_shared<CompositeAnalytics>(logger);
                // The casts choose the `RegisterPlatform` overload. The `firebase` object goes in
                // twice, once as an event sink and once as a property service; without the second
                // call, user properties would not reach it.
                composite
                    ->RegisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(
                        container.Resolve<GooglePubSub::GooglePubSubAnalytics>()))
                    .RegisterPlatform(
                        std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(appsFlyer))
                    .RegisterPlatform(
                        std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(firebase))
                    .RegisterPlatform(
                        std::static_pointer_cast<Drapo::Api::Analytics::IUserPropertyService>(firebase));
                return composite;
            })
        .AsSingle()
        .NonLazy();
}

// Makes the attribution sink, binds what hangs on it and returns it, so that the caller registers
// this same object with the dispatcher.
std::shared_ptr<AppsFlyerAnalytics::AppsFlyerMobileAnalytics> AnalyticsInstaller::BindAppsFlyer()
{
    using namespace AppsFlyerAnalytics;
    using namespace AppsFlyerAnalytics::CollectLudorAnalytics;
    // The settings are passed as a value; a null pointer gives default settings, so the sink is
    // made in either case.
    auto appsFlyer = std::make_shared<AppsFlyerMobileAnalytics>(
        std::make_shared<AppsFlyerDefaultEvents>(), _messagingTokenReceiver, _logger,
        _appsFlyerAnalyticBridge, _appsFlyerSettings ? *_appsFlyerSettings : AppsFlyerSettings{});
    // The component lives on its kept scene object; the handle keeps the sink that made it.
    Container().Bind<IAttributionCallbacks>().FromMethod(
        [appsFlyer]()
        { return std::shared_ptr<IAttributionCallbacks>(appsFlyer, &appsFlyer->AttributionCallbacks()); });
    // `FromInstance` binds the existing object. A type binding would make a second sink, with
    // conversion data apart from the one the dispatcher uses.
    Container().Bind<IAppsFlyerAnalyticService>().FromInstance(
        std::static_pointer_cast<IAppsFlyerAnalyticService>(appsFlyer));
    Container().Bind<IAppsFlyerConversionConfig>().To<AppsFlyerConversionConfig>().AsSingle();
    Container().Bind<ICollectLudorAnalytics>().To<MobileCollectLudorAnalytics>().AsSingle();
    return appsFlyer;
}

} // namespace Framework::Analytics
