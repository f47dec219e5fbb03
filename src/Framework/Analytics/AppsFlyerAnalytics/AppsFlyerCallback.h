#pragma once

#include "Framework/Analytics/AppsFlyerAnalytics/IAttributionCallbacks.h"
#include "Platform/Core/ListenerList.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"

namespace Framework::Analytics::AppsFlyerAnalytics
{

// The component on the scene object the attribution SDK answers to: each SDK callback raises
// its event with the SDK's text, and does nothing while the event has no handlers. Handlers
// that throw are logged and the others still run. Main thread only.
class AppsFlyerCallback final : public Platform::Engine::Behaviour,
                                public Platform::Sdk::AppsFlyer::IAppsFlyerConversionData,
                                public IAttributionCallbacks
{
public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    Platform::Disposable OnConversionDataSuccess(Handler handler) override;
    Platform::Disposable OnConversionDataFail(Handler handler) override;
    Platform::Disposable OnAppOpenAttribution(Handler handler) override;
    Platform::Disposable OnAppOpenAttributionFailure(Handler handler) override;
    std::string ObjectName() const override { return Name(); }

private:
    using Event = Platform::ListenerList<Handler>;
    void Raise(const Event& event, const std::string& text) const;

    Event _conversionDataSuccess;
    Event _conversionDataFail;
    Event _appOpenAttribution;
    Event _appOpenAttributionFailure;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics
