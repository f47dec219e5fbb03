/*
 * Keeps one remote setting in memory. `UpdateModel` replaces the whole value with a copy, and
 * `Model` returns a reference to the stored one, so a holder of that reference sees later updates;
 * copy the model where a stable snapshot is needed.
 */
#pragma once

#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/IAppsFlyerConversionConfig.h"
#include "Platform/DI/Injection.h"

#include <string>

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

// Holds the last parsed value of "AppsFlyerConversionConfig" (an empty list before any).
class AppsFlyerConversionConfig final : public IAppsFlyerConversionConfig
{
public:
    using Inject = Platform::DI::Constructor<>;

    const AppsFlyerConversionModel& Model() const override { return _model; }
    std::string RemoteConfigKey() const override { return _remoteConfigKey; }
    void UpdateModel(const AppsFlyerConversionModel& model) override { _model = model; }

private:
    AppsFlyerConversionModel _model;
    std::string _remoteConfigKey = "AppsFlyerConversionConfig";
};

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
