/*
 * Answers the collection question with a constant, using no conversion data, configuration or
 * logger, which is why its injected constructor takes no arguments.
 */
#pragma once

#include "Framework/Analytics/AppsFlyerAnalytics/CollectLudorAnalytics/ICollectLudorAnalytics.h"
#include "Platform/DI/Injection.h"

namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
{

// The answer of the debug analytics: never collect.
class EditorCollectLudorAnalytics final : public ICollectLudorAnalytics
{
public:
    using Inject = Platform::DI::Constructor<>;

    Platform::Task<bool> ShouldCollectLudorAnalyticsAsync() override
    {
        // The result is known at once, so nothing is awaited.
        return Platform::Task<bool>::FromResult(false);
    }
};

} // namespace Framework::Analytics::AppsFlyerAnalytics::CollectLudorAnalytics
