/*
 * Relays the attribution SDK's callbacks to listeners. Each `on...` override hands its own list
 * and the SDK's text to `Raise`, and the matching `On...` method adds a handler to that same list
 * and returns the handle that detaches it. The lists are separate, so a success handler does not
 * hear a failure.
 */
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerCallback.h"

namespace Framework::Analytics::AppsFlyerAnalytics
{

void AppsFlyerCallback::Raise(const Event& event, const std::string& text) const
{
    if (event.Empty())
        return;
    // The component goes along as the log context for a handler that throws. The lambda holds
    // `text` by reference, which lasts only for this call.
    event.Raise([&text](const Handler& handler) { handler(text); },
                static_cast<const Platform::ILogContext*>(this));
}

void AppsFlyerCallback::onConversionDataSuccess(const std::string& conversionData)
{
    Raise(_conversionDataSuccess, conversionData);
}

void AppsFlyerCallback::onConversionDataFail(const std::string& error)
{
    Raise(_conversionDataFail, error);
}

void AppsFlyerCallback::onAppOpenAttribution(const std::string& attributionData)
{
    Raise(_appOpenAttribution, attributionData);
}

void AppsFlyerCallback::onAppOpenAttributionFailure(const std::string& error)
{
    Raise(_appOpenAttributionFailure, error);
}

Platform::Disposable AppsFlyerCallback::OnConversionDataSuccess(Handler handler)
{
    return _conversionDataSuccess.Add(std::move(handler));
}

Platform::Disposable AppsFlyerCallback::OnConversionDataFail(Handler handler)
{
    return _conversionDataFail.Add(std::move(handler));
}

Platform::Disposable AppsFlyerCallback::OnAppOpenAttribution(Handler handler)
{
    return _appOpenAttribution.Add(std::move(handler));
}

Platform::Disposable AppsFlyerCallback::OnAppOpenAttributionFailure(Handler handler)
{
    return _appOpenAttributionFailure.Add(std::move(handler));
}

} // namespace Framework::Analytics::AppsFlyerAnalytics
