/*
 * Decides in one coroutine whether to collect: it waits for the install's conversion data, sorts
 * the outcome, then tests the details. A timeout or a reported conversion failure answers true
 * before any parsing. Whatever else the service returns, none included, goes through
 * ConversionDetails. No result is kept between calls, so each call asks the service again.
 */
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/MobileCollectLudorAnalytics.h"

#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/ConversionDetails.h"
#include "Platform/Core/Exceptions.h"

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

namespace
{

enum class Failure
{
    None,
    TimedOut,
    ConversionFailed,
};

} // namespace

MobileCollectLudorAnalytics::MobileCollectLudorAnalytics(
    std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<IAppsFlyerConversionConfig> remoteConfig,
    std::shared_ptr<IAppsFlyerAnalyticService> appsFlyerAnalyticService)
    : _logger(std::move(logger)), _remoteConfig(std::move(remoteConfig)),
      _appsFlyerAnalyticService(std::move(appsFlyerAnalyticService))
{
}

Platform::Task<bool> MobileCollectLudorAnalytics::ShouldCollectLudorAnalyticsAsync()
{
    // Decide is static and takes its pointers by value, so the suspended coroutine owns what it
    // uses and does not depend on this object outliving the wait.
    return Decide(_logger, _remoteConfig, _appsFlyerAnalyticService);
}

Platform::Task<bool>
MobileCollectLudorAnalytics::Decide(std::shared_ptr<Platform::ILogger> logger,
                                    std::shared_ptr<IAppsFlyerConversionConfig> remoteConfig,
                                    std::shared_ptr<IAppsFlyerAnalyticService> appsFlyerAnalyticService)
{
    logger->Log(Tag, "Start collect conversionData");
    std::optional<std::string> data;
    // The handlers only record what happened; logging and answering follow after the try block.
    Failure failure = Failure::None;
    std::string failureMessage;
    try
    {
        data = co_await appsFlyerAnalyticService->GetConversionDataAsync(NotificationRequestTimeout);
    }
    catch (const Platform::OperationCanceledException&)
    {
        failure = Failure::TimedOut;
    }
    catch (const Platform::InvalidOperationException& e)
    {
        failure = Failure::ConversionFailed;
        failureMessage = Platform::ExceptionMessage(e);
    }
    if (failure == Failure::TimedOut)
    {
        logger->Log(Tag, "Operation Canceled by timeout - we do not get information from Appsflyer");
        co_return true;
    }
    if (failure == Failure::ConversionFailed)
    {
        logger->LogWarning(Tag, "ConversionData from Appsflyer is failed. Error " + failureMessage);
        co_return true;
    }

    if (data)
        logger->Log(Tag, "conversionData " + *data);
    const ConversionDetails details = ConversionDetails::FromConversionData(data);
    // The list is read after the wait, so it is the configuration's state at that moment; an empty
    // list gives false. With "abc" listed, source "abc" and campaign "x_W2A_y" give true, while
    // campaign "x" gives false.
    if (!details.IsConversionFromSomeCampaign(remoteConfig->Model().MediaSources))
        co_return false;
    co_return details.IsWeb2AppCampaign();
}

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
