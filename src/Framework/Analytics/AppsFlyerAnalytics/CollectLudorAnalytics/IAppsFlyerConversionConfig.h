#pragma once

#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/AppsFlyerConversionModel.h"

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

// The media-source list of the remote configuration, empty until its key was parsed.
class IAppsFlyerConversionConfig : public Drapo::Api::RemoteConfig::IRemoteConfig<AppsFlyerConversionModel>
{
public:
    virtual const AppsFlyerConversionModel& Model() const = 0;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
