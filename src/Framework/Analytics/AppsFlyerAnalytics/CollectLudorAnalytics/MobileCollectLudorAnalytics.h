#pragma once

#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/IAppsFlyerConversionConfig.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/ICollectLudorAnalytics.h"
#include "Framework/Analytics/AppsFlyerAnalytics/IAppsFlyerAnalyticService.h"
#include "Platform/Core/Logger.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>
#include <vector>

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

// Answers from the install's conversion data, waiting for it at most `NotificationRequestTimeout`
// of game time: true for a listed media source with a web-to-app campaign, false for any other
// data (none included), and true when the data did not come in time or the SDK reported a
// failure, since the origin is then unknown. Other failures fail the task.
class MobileCollectLudorAnalytics final : public ICollectLudorAnalytics
{
public:
    static constexpr const char* Tag = "MobileCollectLudorAnalytics";
    static inline const Platform::TimeSpan NotificationRequestTimeout = Platform::TimeSpan::FromSeconds(5);

    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>,
                                             std::shared_ptr<IAppsFlyerConversionConfig>,
                                             std::shared_ptr<IAppsFlyerAnalyticService>>;

    MobileCollectLudorAnalytics(std::shared_ptr<Platform::ILogger> logger,
                                std::shared_ptr<IAppsFlyerConversionConfig> remoteConfig,
                                std::shared_ptr<IAppsFlyerAnalyticService> appsFlyerAnalyticService);

    Platform::Task<bool> ShouldCollectLudorAnalyticsAsync() override;
    const std::vector<std::string>& MediaSources() const { return _remoteConfig->Model().MediaSources; }

private:
    static Platform::Task<bool> Decide(std::shared_ptr<Platform::ILogger> logger,
                                       std::shared_ptr<IAppsFlyerConversionConfig> remoteConfig,
                                       std::shared_ptr<IAppsFlyerAnalyticService> appsFlyerAnalyticService);

    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<IAppsFlyerConversionConfig> _remoteConfig;
    std::shared_ptr<IAppsFlyerAnalyticService> _appsFlyerAnalyticService;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
