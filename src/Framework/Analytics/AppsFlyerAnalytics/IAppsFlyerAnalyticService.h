#pragma once

#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/Task.h"

#include <optional>
#include <string>

namespace Framework::Analytics::AppsFlyerAnalytics
{

// The attribution sink's query for the install's conversion data. (The sink is an analytics sink
// as well; its event side is reached through the dispatcher.) Main thread only.
class IAppsFlyerAnalyticService
{
public:
    virtual ~IAppsFlyerAnalyticService() = default;

    // The conversion data (JSON text) once it arrives within `timeout`; none when asked before the
    // sink started. Fails with TaskCanceledException when `timeout` runs out (and from then on at
    // once), with InvalidOperationException carrying the SDK's text when the SDK reported a
    // failure.
    virtual Platform::Task<std::optional<std::string>> GetConversionDataAsync(Platform::TimeSpan timeout) = 0;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics
