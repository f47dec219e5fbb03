/*
 * Spreads events and user-property operations over two separate lists of registered services.
 * Events first pass the dispatcher's own provider test, then go to each sink with the filter and
 * list unchanged, so that each sink can decide for itself. Property operations have no filter and
 * go straight to the property list. Initialization and disposal walk the event sinks only.
 */
#include "Framework/Analytics/CompositeAnalytics.h"

#include "Framework/Analytics/AnalyticsJson.h"
#include "Framework/Logger/LoggerExtensions.h"

#include <algorithm>

namespace Framework::Analytics
{

using Drapo::Api::Analytics::AnalyticsParameters;
using Drapo::Api::Analytics::AnalyticsValue;
using Drapo::Api::Analytics::IAnalyticService;
using Drapo::Api::Analytics::IUserPropertyService;

namespace
{

// Shared pointers compare by the object they point to. An item that is not in the list changes
// nothing, and one registered twice stays registered once.
template <typename T>
void RemoveFirst(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    if (auto at = std::find(list.begin(), list.end(), item); at != list.end())
        list.erase(at);
}

} // namespace

CompositeAnalytics::CompositeAnalytics(std::shared_ptr<Platform::ILogger> logger) : _logger(std::move(logger)) {}

// An object that implements both interfaces must be registered once per list to get both kinds of
// calls, with the pointer converted to the wanted interface so that the overload is unambiguous.
// Nothing filters duplicates: a sink added twice gets each event twice.
CompositeAnalytics& CompositeAnalytics::RegisterPlatform(std::shared_ptr<IAnalyticService> eventTracker)
{
    _analyticServices.push_back(std::move(eventTracker));
    return *this;
}

CompositeAnalytics& CompositeAnalytics::RegisterPlatform(std::shared_ptr<IUserPropertyService> propertyTracker)
{
    _propertyServices.push_back(std::move(propertyTracker));
    return *this;
}

CompositeAnalytics& CompositeAnalytics::UnregisterPlatform(const std::shared_ptr<IAnalyticService>& eventTracker)
{
    RemoveFirst(_analyticServices, eventTracker);
    return *this;
}

CompositeAnalytics& CompositeAnalytics::UnregisterPlatform(const std::shared_ptr<IUserPropertyService>& propertyTracker)
{
    RemoveFirst(_propertyServices, propertyTracker);
    return *this;
}

void CompositeAnalytics::LogDefaultEvent(const Drapo::Api::Analytics::IDefaultEventModel& model,
                                         FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices)
{
    // The list must let Composite through as well as the target. IncludeServices with only Debug
    // listed ends here; with Composite and Debug listed, the event goes on and the Debug sink
    // accepts it.
    if (!IsNeedToSendEvent(sendingFilter, statServices))
        return;
    for (const auto& sink : _analyticServices)
        sink->LogDefaultEvent(model, sendingFilter, statServices);
}

Platform::Task<> CompositeAnalytics::Initialize()
{
    // The list is copied into the coroutine's by-value parameter, so a registration made while a
    // sink is still initializing neither disturbs the loop nor adds to it.
    return InitializeAll(_analyticServices);
}

Platform::Task<> CompositeAnalytics::InitializeAll(std::vector<std::shared_ptr<IAnalyticService>> sinks)
{
    for (const auto& sink : sinks)
        co_await sink->Initialize();
}

void CompositeAnalytics::LogEvent(const std::string& eventName, const AnalyticsParameters* eventData,
                                  FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices)
{
    if (!IsNeedToSendEvent(sendingFilter, statServices))
        return;
    for (const auto& sink : _analyticServices)
        sink->LogEvent(eventName, eventData, sendingFilter, statServices);
    // The sinks already have the event at this point; a null map only skips the log line.
    if (eventData == nullptr)
        return;
    // Building the JSON or writing the line may throw after the event was delivered. Catching
    // everything here turns that into a warning, so the caller does not take a delivered event for
    // a failed one.
    try
    {
        const auto json = AnalyticsJson(*eventData);
        _logger->Log(AnalyticsTag, std::string(ClientMarker) + " sendEvent " + eventName + " with properties " + json);
    }
    catch (...)
    {
        Logger::LoggerExtensions::LogWarningException(_logger.get(), AnalyticsTag, std::current_exception(),
                                                      "Can not parse event " + eventName);
    }
}

void CompositeAnalytics::Dispose()
{
    // Disposability is found by a run-time cast, and sinks without it are skipped. The list is
    // left as it is, so a second call disposes the same sinks again.
    for (const auto& sink : _analyticServices)
        if (auto disposable = std::dynamic_pointer_cast<Platform::IDisposable>(sink))
            disposable->Dispose();
}

void CompositeAnalytics::Set(const std::string& property, const AnalyticsValue& value)
{
    for (const auto& service : _propertyServices)
        service->Set(property, value);
}

void CompositeAnalytics::SetOnce(const std::string& property, const AnalyticsValue& value)
{
    for (const auto& service : _propertyServices)
        service->SetOnce(property, value);
}

void CompositeAnalytics::Append(const std::string& property, const AnalyticsValue& value)
{
    for (const auto& service : _propertyServices)
        service->Append(property, value);
}

void CompositeAnalytics::Add(const std::string& property, const AnalyticsValue& value)
{
    for (const auto& service : _propertyServices)
        service->Add(property, value);
}

void CompositeAnalytics::Unset(const std::string& property)
{
    for (const auto& service : _propertyServices)
        service->Unset(property);
}

} // namespace Framework::Analytics
