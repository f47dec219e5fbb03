#pragma once

#include "Api/Analytics/IAppsFlyerAnalyticBridge.h"
#include "Api/Analytics/IAttRequest.h"
#include "Api/Messaging/IMessagingTokenReceiver.h"
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerCallback.h"
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerSettings.h"
#include "Framework/Analytics/AppsFlyerAnalytics/IAppsFlyerAnalyticService.h"
#include "Framework/Analytics/AppsFlyerAnalytics/IAttributionCallbacks.h"
#include "Framework/Analytics/BaseAnalytics.h"
#include "Framework/Analytics/DefaultEvents/DefaultEventFactory.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/TaskCompletionSource.h"

#include <memory>
#include <optional>
#include <string>

namespace Framework::Analytics::AppsFlyerAnalytics
{

// The attribution sink: events go to the attribution SDK as maps of texts (each value's invariant
// text form; a null value leaves its entry out), default events as the factory's attribution
// events. `Initialize` (every boot) starts the consent request without waiting for it, sets the
// SDK up with the application's keys, asks for the install's conversion data, and from then on
// passes the first profile id the bridge raises on as the customer user id. The first push token
// (heard from construction) goes to the SDK for uninstall measurement; no token is logged.
//
// The conversion data arrives once, through the callback component on "AF_Conversion" (made at
// the first use of `AttributionCallbacks` and kept across scene loads): the first success or
// failure detaches both handlers and ends the query's source. A query that times out cancels the
// source for good: later queries fail at once, later data is dropped.
//
// Without both keys in the settings the sink is off: one line at `Initialize`, no SDK call,
// events dropped, and queries fail at once as a timed-out query does, since the install's origin
// cannot be learned. Main thread only; the engine must run from the first use of
// `AttributionCallbacks`.
class AppsFlyerMobileAnalytics final : public BaseAnalytics,
                                       public IAppsFlyerAnalyticService,
                                       public Drapo::Api::Analytics::IAttRequest,
                                       public Platform::IDisposable
{
public:
    static constexpr const char* Tag = "AppsFlyerMobileAnalytics";
    static constexpr bool IsDebug = false;
    static constexpr const char* CallbackObjectName = "AF_Conversion";

    AppsFlyerMobileAnalytics(
        std::shared_ptr<DefaultEventFactory> defaultEventFactory,
        std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenReceiver> tokenReceiver,
        std::shared_ptr<Platform::ILogger> logger,
        std::shared_ptr<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge> appsFlyerAnalyticBridge,
        AppsFlyerSettings settings);
    ~AppsFlyerMobileAnalytics() override;

    AnalyticProvider Provider() const override { return AnalyticProvider::AppsFlyer; }
    Platform::Task<> Initialize() override;
    Platform::Task<std::optional<std::string>> GetConversionDataAsync(Platform::TimeSpan timeout) override;
    Drapo::Api::Analytics::TrackingStatus GetStatus() override;
    // Stores the platform's consent status under the tracking-status key once it is known (at
    // the first frame check on this platform, which has no consent prompt).
    Platform::Task<> TryRequestAtt() override;
    // Detaches the conversion-data, profile-id and token handlers.
    void Dispose() override;

    // The callback component; made on first use (see above). Its object is owned by the scene
    // tree: the reference reads as gone once it is destroyed.
    IAttributionCallbacks& AttributionCallbacks();
    bool IsOff() const { return !_settings.IsComplete(); }

protected:
    void LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel& model) override;
    void LogEventInternal(const std::string& eventName,
                          const Drapo::Api::Analytics::AnalyticsParameters* eventData) override;

private:
    void OnConversionDataSuccess(const std::string& data);
    void OnConversionDataFail(const std::string& error);
    void SetCustomerUserId(const std::string& profileId);
    void MessagingTokenReceived(const std::string& token, Platform::IDisposable& subscription);
    void DetachConversionHandlers();

    std::shared_ptr<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge> _appsFlyerAnalyticBridge;
    std::shared_ptr<Platform::ILogger> _logger;
    AppsFlyerSettings _settings;
    std::optional<Platform::TaskCompletionSource<std::string>> _getConversionDataTaskSource;
    std::shared_ptr<DefaultEventFactory> _defaultEventFactory;
    std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenReceiver> _tokenReceiver;
    Platform::Engine::Ref<AppsFlyerCallback> _callbacks;

    Platform::Disposable _tokenSubscription;
    Platform::Disposable _profileIdSubscription;
    Platform::Disposable _conversionSuccessSubscription;
    Platform::Disposable _conversionFailSubscription;
};

} // namespace Framework::Analytics::AppsFlyerAnalytics
