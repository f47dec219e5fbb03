#pragma once

#include "Framework/Advertising/AdvertisingService/BaseAdvertisingFactory.h"

namespace Framework::Advertising::IronSourceService
{

// The network's formats: the rewarded video only, over the SDK, or the development double
// (`EditorIronSourceRewardedVideo`) when `editor` is set.
class IronSourceAdsFactory final : public AdvertisingService::BaseAdvertisingFactory
{
public:
    IronSourceAdsFactory(std::shared_ptr<Platform::ILogger> logger, bool editor);
};

} // namespace Framework::Advertising::IronSourceService
