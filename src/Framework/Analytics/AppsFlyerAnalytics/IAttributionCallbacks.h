#pragma once

#include "Platform/Core/Disposable.h"

#include <functional>
#include <string>

namespace Framework::Analytics::AppsFlyerAnalytics
{

// The attribution SDK's callbacks as events: each carries the SDK's text (conversion data as
// JSON, or an error). A handler may dispose its own handle inside its call. Main thread only.
class IAttributionCallbacks
{
public:
    using Handler = std::function<void(const std::string& text)>;

    virtual ~IAttributionCallbacks() = default;

    virtual Platform::Disposable OnConversionDataSuccess(Handler handler) = 0;
    virtual Platform::Disposable OnConversionDataFail(Handler handler) = 0;
    virtual Platform::Disposable OnAppOpenAttribution(Handler handler) = 0;
    virtual Platform::Disposable OnAppOpenAttributionFailure(Handler handler) = 0;
    // The name of the scene object the SDK answers to.
    virtual std::string ObjectName() const = 0;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics
