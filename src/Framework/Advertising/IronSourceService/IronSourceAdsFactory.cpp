/*
 * Registers one rewarded video under its interface type at construction, so code that looks the
 * format up does not depend on which implementation runs.
 */
#include "Framework/Advertising/IronSourceService/IronSourceAdsFactory.h"

#include "Framework/Advertising/IronSourceService/EditorIronSourceRewardedVideo.h"
#include "Framework/Advertising/IronSourceService/IronSourceRewardedVideo.h"

namespace Framework::Advertising::IronSourceService
{

IronSourceAdsFactory::IronSourceAdsFactory(std::shared_ptr<Platform::ILogger> logger, bool editor)
    : BaseAdvertisingFactory(std::move(logger))
{
    // `_logger` is used because `logger` was moved into the base and may be empty by now.
    if (editor)
        Register<AdvertisingService::IRewardedVideo>(EditorIronSourceRewardedVideo::Create(_logger));
    else
        Register<AdvertisingService::IRewardedVideo>(std::make_shared<IronSourceRewardedVideo>(_logger));
}

} // namespace Framework::Advertising::IronSourceService
