/*
 * Forwards analytics events and user properties to the Firebase interface, gated by one flag.
 * Initialize hands this object to the initializer, and Install raises the flag that
 * LogEventInternal, Set and Unset test before they forward a call. SetOnce goes through Set, while
 * Append and Add reach nothing but the logger.
 */
#include "Framework/Analytics/FirebaseAnalyticService.h"

namespace Framework::Analytics
{

using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::AnalyticsValue;

FirebaseAnalyticService::FirebaseAnalyticService(
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseAnalytics> firebase,
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServicesInitializer> initializer,
    std::shared_ptr<Platform::ILogger> logger)
    : _firebase(std::move(firebase)), _initializer(std::move(initializer)), _logger(std::move(logger))
{
}

Platform::Task<> FirebaseAnalyticService::Initialize()
{
    // shared_from_this needs the service to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    return _initializer->AddInstaller(shared_from_this());
}

Platform::Task<> FirebaseAnalyticService::Install()
{
    _firebase->SetAnalyticsCollectionEnabled(true);
    _firebase->SetUserProperty(_firebase->UserPropertySignUpMethod(), "Google");
    // Raised last, so a throw from one of the calls above leaves the service uninstalled.
    _isInstalled = true;
    return Platform::Task<>::CompletedTask();
}

void FirebaseAnalyticService::LogEventInternal(const std::string& eventName, const AnalyticsParameters* eventData)
{
    if (!_isInstalled)
        return;
    if (eventData == nullptr)
    {
        // An event without parameters is still sent, with an empty map in place of the null
        // pointer.
        _firebase->LogEvent(eventName, AnalyticsParameters{});
        return;
    }
    _firebase->LogEvent(eventName, *eventData);
}

void FirebaseAnalyticService::Set(const std::string& property, const AnalyticsValue& value)
{
    if (_isInstalled)
        _firebase->SetUserProperty(property, value.ToText());
}

void FirebaseAnalyticService::SetOnce(const std::string& property, const AnalyticsValue& value)
{
    _logger->LogWarning(LogTag, "IUserPropertyService SetOnce function work as Set function");
    Set(property, value);
}

void FirebaseAnalyticService::Append(const std::string&, const AnalyticsValue&)
{
    _logger->LogWarning(LogTag, "IUserPropertyService Append function doesn't support");
}

void FirebaseAnalyticService::Add(const std::string&, const AnalyticsValue&)
{
    _logger->LogWarning(LogTag, "IUserPropertyService Add function doesn't support");
}

void FirebaseAnalyticService::Unset(const std::string& property)
{
    _logger->LogWarning(LogTag, "IUserPropertyService Unset function set " + property + " property empty value");
    // Writes the empty text directly, since Set would need an AnalyticsValue.
    if (_isInstalled)
        _firebase->SetUserProperty(property, "");
}

} // namespace Framework::Analytics
