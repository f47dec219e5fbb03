#pragma once

#include "Platform/Tasks/Task.h"

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

// Whether the first session's initialization request carries the engine-analytics collection
// data: only for installs from a web-to-app campaign of a listed media source, or whose origin
// was not learned in time. Main thread only.
class ICollectLudorAnalytics
{
public:
    virtual ~ICollectLudorAnalytics() = default;

    virtual Platform::Task<bool> ShouldCollectLudorAnalyticsAsync() = 0;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
