#include "Framework/Analytics/AnalyticsInstaller.h"

#include "Framework/Analytics/AppTacking.h"
#include "Framework/Analytics/CompositeAnalytics.h"
#include "Framework/Analytics/FirebaseAnalyticService.h"
#include "Platform/DI/DiContainer.h"

namespace Framework::Analytics
{

AnalyticsInstaller::AnalyticsInstaller(
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> firebaseAnalytics,
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> firebaseServicesInitializer,
    std::shared_ptr<Platform::ILogger> logger)
    : _firebaseAnalytics(std::move(firebaseAnalytics)),
      _firebaseServicesInitializer(std::move(firebaseServicesInitializer)), _logger(std::move(logger))
{
}

void AnalyticsInstaller::InstallBindings()
{
    auto firebase = std::make_shared<FirebaseAnalyticService>(_firebaseAnalytics, _firebaseServicesInitializer, _logger);

    Container().Bind<Drapo::Api::Analytics::IAttRequest>().To<AppTacking>().AsSingle();

    auto logger = _logger;
    Container()
        .BindInterfacesTo<CompositeAnalytics>()
        .FromMethod(
            [logger, firebase]()
            {
                auto composite = std::make_shared<CompositeAnalytics>(logger);
                // The publish-subscribe sink goes first once it exists.
                composite->RegisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IAnalyticService>(firebase))
                    .RegisterPlatform(std::static_pointer_cast<Drapo::Api::Analytics::IUserPropertyService>(firebase));
                return composite;
            })
        .AsSingle()
        .NonLazy();
}

} // namespace Framework::Analytics
