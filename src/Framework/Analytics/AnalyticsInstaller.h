#pragma once

#include "Api/Firebase/IFirebaseAnalytics.h"
#include "Api/Firebase/IFirebaseServicesInitializer.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/DI/Installer.h"

#include <memory>

namespace Framework::Analytics
{

// The production analytics: the consent step (IAttRequest to AppTacking) and the dispatcher,
// bound to all its contracts as one object made when the container starts, over its sinks in
// this order: the publish-subscribe sink (its slot stays empty until that sink exists), then the
// outside services' sink, which is also the only property service. The outside services' sink is
// made here and held by the dispatcher only.
class AnalyticsInstaller final : public Platform::DI::Installer
{
public:
    using Inject = Platform::DI::Constructor<std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics>,
                                             std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer>,
                                             std::shared_ptr<Platform::ILogger>>;

    AnalyticsInstaller(std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> firebaseAnalytics,
                       std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> firebaseServicesInitializer,
                       std::shared_ptr<Platform::ILogger> logger);

    void InstallBindings() override;

private:
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> _firebaseAnalytics;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> _firebaseServicesInitializer;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Framework::Analytics
