/*
 * Connects the application to the attribution SDK. The constructor starts listening for the push
 * token; `Initialize` starts the SDK, attaches the conversion and profile-id handlers and then
 * asks for the conversion data. The answer comes back through the callback component into
 * `_getConversionDataTaskSource`, which `GetConversionDataAsync` waits on, so a query made before
 * `Initialize` has nothing to wait for. Events take a separate path: a default event is built by
 * the factory, goes through `LogEvent`, and `LogEventInternal` turns its values into texts.
 */
#include "Framework/Analytics/AppsFlyerAnalytics/AppsFlyerMobileAnalytics.h"

#include "Framework/Core/Extensions/PromisaTimeoutExtensions.h"
#include "Framework/Storage/LocalStorageKeys.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Sdk/AppsFlyer/AppsFlyer.h"
#include "Platform/Tasks/Waits.h"

namespace Framework::Analytics::AppsFlyerAnalytics
{

using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::TrackingStatus;
using Platform::Sdk::AppsFlyer::AppsFlyer;
using Platform::Sdk::AppsFlyer::AppsFlyerAndroid;

namespace
{

// Null when the SDK's current instance is not the Android one, so callers test the result before
// using it.
AppsFlyerAndroid* AndroidBridge()
{
    return dynamic_cast<AppsFlyerAndroid*>(AppsFlyer::instance());
}

// Waits for the platform's answer and stores it. It touches nothing of the sink, so the sink may
// go while it waits.
Platform::Task<> RequestAtt()
{
    // This platform has no consent prompt (the attribution SDK's native side is Android's): the
    // answer is known at once.
    int status = 0;
    if (AndroidBridge() != nullptr)
        status = static_cast<int>(TrackingStatus::PlatformNotSupport);
    // Zero stands for "no answer yet", so the status to store must be nonzero. The lambda may
    // refer to the local `status` because it lives in the coroutine's frame for as long as the
    // wait lasts.
    co_await Platform::WaitUntil([&status] { return status != 0; });
    Platform::Engine::PlayerPrefs::SetInt(Storage::LocalStorageKeys::Ints::AppsFlyerTrackingStatus, status);
}

// Takes the source by value, so a waiting query keeps its own handle even when `Initialize`
// replaces the field or the sink goes. A result from here holds a text; a timeout or an SDK
// failure leaves as the task's failure, not as an empty optional.
Platform::Task<std::optional<std::string>>
AwaitConversionData(Platform::TaskCompletionSource<std::string> source, Platform::TimeSpan timeout)
{
    std::string data = co_await Sources::Framework::Extensions::PromisaTimeoutExtensions::CancelIfTimeout(
        std::move(source), timeout);
    co_return std::optional<std::string>(std::move(data));
}

} // namespace

AppsFlyerMobileAnalytics::AppsFlyerMobileAnalytics(
    std::shared_ptr<DefaultEventFactory> defaultEventFactory,
    std::shared_ptr<Drapo::Api::Messaging::IMessagingTokenReceiver> tokenReceiver,
    std::shared_ptr<Platform::ILogger> logger,
    std::shared_ptr<Drapo::Api::Analytics::IAppsFlyerAnalyticBridge> appsFlyerAnalyticBridge,
    AppsFlyerSettings settings)
    : _appsFlyerAnalyticBridge(std::move(appsFlyerAnalyticBridge)), _logger(std::move(logger)),
      _settings(std::move(settings)), _defaultEventFactory(std::move(defaultEventFactory)),
      _tokenReceiver(std::move(tokenReceiver))
{
    // A raw `this` is safe in the handlers below: each handle is a field, disposed in Dispose and
    // in the destructor.
    if (!IsOff())
        _tokenSubscription = _tokenReceiver->OnTokenReceived(
            [this](const std::string& token, Platform::IDisposable& subscription)
            { MessagingTokenReceived(token, subscription); });
}

AppsFlyerMobileAnalytics::~AppsFlyerMobileAnalytics()
{
    Dispose();
}

// If the object was destroyed, the next call makes a new component with empty handler lists.
// Handlers attached to the old one do not move over and must be added again.
IAttributionCallbacks& AppsFlyerMobileAnalytics::AttributionCallbacks()
{
    if (!_callbacks)
    {
        auto& object = Platform::Engine::GameObject::Create(CallbackObjectName);
        _callbacks = Platform::Engine::Ref<AppsFlyerCallback>(&object.AddComponent<AppsFlyerCallback>());
        Platform::Engine::Object::DontDestroyOnLoad(object);
    }
    return *_callbacks;
}

Platform::Task<> AppsFlyerMobileAnalytics::Initialize()
{
    if (IsOff())
    {
        _logger->Log(
            Tag, "The attribution service is off: AppsFlyer.DevKey and AppsFlyer.AppID are not both set in "
                 "the build settings; no event is sent and the install's origin stays unknown.");
        // A query then fails at once as a timed-out one does.
        Platform::TaskCompletionSource<std::string> source;
        source.TrySetCanceled();
        _getConversionDataTaskSource = source;
        return Platform::Task<>::CompletedTask();
    }

    TryRequestAtt().Forget();
    AppsFlyer::setIsDebug(IsDebug);
    // Both keys may be dereferenced here because the `IsOff` check above has returned unless each
    // is present and not empty.
    AppsFlyer::initSDK(*_settings.DevKey, *_settings.AppID);
    AppsFlyer::startSDK();
    if (auto* android = AndroidBridge())
        android->setAndroidIdData(Platform::Engine::Device::UniqueIdentifier());

    // Each boot gets a fresh source, since a settled one cannot take a second result. A query
    // still waiting on the earlier source is not reached by this boot's answer.
    _getConversionDataTaskSource.emplace();
    IAttributionCallbacks& callbacks = AttributionCallbacks();
    // Handlers of an earlier boot go first, or one answer would be handled twice.
    DetachConversionHandlers();
    _conversionSuccessSubscription =
        callbacks.OnConversionDataSuccess([this](const std::string& data) { OnConversionDataSuccess(data); });
    _conversionFailSubscription =
        callbacks.OnConversionDataFail([this](const std::string& error) { OnConversionDataFail(error); });
    // Asked for only after both handlers are attached, so that an answer given at once is still
    // heard. The SDK gets the name of the object that carries the callback component.
    AppsFlyer::getConversionData(callbacks.ObjectName());

    // A later boot attaches again; the handler of an earlier one that heard nothing goes.
    _profileIdSubscription.Dispose();
    _profileIdSubscription = _appsFlyerAnalyticBridge->ProfileIdReceived([this](const std::string& profileId)
                                                                         { SetCustomerUserId(profileId); });
    return Platform::Task<>::CompletedTask();
}

// A null `eventData` sends the event with an empty map. With parameters, {"af_quantity": 2,
// "af_order_id": null} goes out as {"af_quantity": "2"}.
void AppsFlyerMobileAnalytics::LogEventInternal(const std::string& eventName,
                                                const AnalyticsParameters* eventData)
{
    if (IsOff())
        return;
    Platform::Text::OrderedMap<std::string, std::string> values;
    if (eventData != nullptr)
    {
        for (const auto& [key, value] : *eventData)
        {
            // A null has no text of its own: the entry is left out, the event still goes.
            if (!value.IsNull())
                values.Set(key, value.ToText());
        }
    }
    AppsFlyer::sendEvent(eventName, values);
}

void AppsFlyerMobileAnalytics::LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel& model)
{
    // Through the const reference only the factory's const lookup can be chosen, the one that
    // takes the model by its interface. No event for a model means that it is dropped without a
    // line.
    auto event = static_cast<const DefaultEventFactory&>(*_defaultEventFactory).GetEvent(model);
    if (!event)
        return;
    LogEvent(event->Key(), event->Data().get(), FilteringType::None, {});
}

// Before the first `Initialize` the result is an empty optional, which callers must tell apart
// from a failed task. After a success the source keeps its text, so later queries get it without
// asking the SDK again.
Platform::Task<std::optional<std::string>>
AppsFlyerMobileAnalytics::GetConversionDataAsync(Platform::TimeSpan timeout)
{
    if (!_getConversionDataTaskSource)
    {
        _logger->LogWarning(Tag,
                            "Trying get conversion data but no get conversion data task source is running");
        return Platform::Task<std::optional<std::string>>::FromResult(std::nullopt);
    }
    return AwaitConversionData(*_getConversionDataTaskSource, timeout);
}

TrackingStatus AppsFlyerMobileAnalytics::GetStatus()
{
    return TrackingStatus::PlatformNotSupport;
}

Platform::Task<> AppsFlyerMobileAnalytics::TryRequestAtt()
{
    return RequestAtt();
}

// Runs again from the destructor, so each step has to bear repeating. It does not settle the
// conversion source: a query that is still waiting ends by its own timeout.
void AppsFlyerMobileAnalytics::Dispose()
{
    DetachConversionHandlers();
    _profileIdSubscription.Dispose();
    _tokenSubscription.Dispose();
}

void AppsFlyerMobileAnalytics::DetachConversionHandlers()
{
    _conversionSuccessSubscription.Dispose();
    _conversionFailSubscription.Dispose();
}

void AppsFlyerMobileAnalytics::OnConversionDataSuccess(const std::string& data)
{
    // Detached before the source is settled, so code that resumes on the result finds no
    // conversion handler attached. "False" in the line below is the usual case: a source exists.
    DetachConversionHandlers();
    _logger->Log(Tag, std::string("ConversionData Success _getConversionDataTaskSource == null ") +
                          (_getConversionDataTaskSource ? "False" : "True"));
    // The `Try` form matters: a query that timed out has already cancelled the source, and late
    // data is then ignored instead of raising an error.
    if (_getConversionDataTaskSource)
        _getConversionDataTaskSource->TrySetResult(data);
}

// Mirrors the success path, but the waiting query ends with an exception that carries the SDK's
// error text.
void AppsFlyerMobileAnalytics::OnConversionDataFail(const std::string& error)
{
    DetachConversionHandlers();
    _logger->Log(Tag, std::string("ConversionData Fail _getConversionDataTaskSource == null ") +
                          (_getConversionDataTaskSource ? "False" : "True"));
    if (_getConversionDataTaskSource)
        _getConversionDataTaskSource->TrySetException(
            std::make_exception_ptr(Platform::InvalidOperationException(error)));
}

void AppsFlyerMobileAnalytics::SetCustomerUserId(const std::string& profileId)
{
    // Only the first id counts.
    _profileIdSubscription.Dispose();
    AppsFlyer::setCustomerUserId(profileId);
}

// Ends the subscription through the handle passed in, so it does not depend on
// `_tokenSubscription` being assigned yet. Without an Android bridge the token is dropped, and the
// subscription still ends.
void AppsFlyerMobileAnalytics::MessagingTokenReceived(const std::string& token,
                                                      Platform::IDisposable& subscription)
{
    if (auto* android = AndroidBridge())
        android->updateServerUninstallToken(token);
    // Only the first token counts.
    subscription.Dispose();
}

} // namespace Framework::Analytics::AppsFlyerAnalytics
