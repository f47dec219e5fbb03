#pragma once

#include "Api/Analytics/IUserPropertyService.h"
#include "Framework/Analytics/BaseAnalytics.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <vector>

namespace Framework::Analytics
{

// The one way in of every analytics event and user property: fans each event out to its sinks in
// registration order (each sink applies the event's filter with its own provider) and each
// property operation to the property services. An event reaches the sinks only when the filter
// lets it through for `Composite` itself; then, when it has a map, one information line
// "[drapo] sendEvent <name> with properties <json>" under `AnalyticsTag`.
//
// A sink that throws stops the fan-out: later sinks do not get the event, no line is written and
// the exception reaches the caller; the same for the property services. `Initialize` awaits the
// sinks' own one after another; a failure ends it and leaves the later sinks uninitialized.
// `Dispose` disposes the event sinks that are disposable. The sink lists are fixed once the
// container has started. Main thread only.
class CompositeAnalytics final : public BaseAnalytics,
                                 public Platform::IDisposable,
                                 public Drapo::Api::Analytics::IUserPropertyService
{
public:
    using Interfaces = Platform::DI::Interfaces<Drapo::Api::Analytics::IAnalyticService, Platform::IDisposable,
                                                Drapo::Api::Analytics::IUserPropertyService>;

    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>>;

    static constexpr const char* AnalyticsTag = "CompositeAnalytics";
    static constexpr const char* ClientMarker = "[drapo]";

    explicit CompositeAnalytics(std::shared_ptr<Platform::ILogger> logger);

    // Appends a sink (events) or a property service; returns the dispatcher so registrations
    // chain. Unregister removes the first occurrence.
    CompositeAnalytics& RegisterPlatform(std::shared_ptr<Drapo::Api::Analytics::IAnalyticService> eventTracker);
    CompositeAnalytics& RegisterPlatform(std::shared_ptr<Drapo::Api::Analytics::IUserPropertyService> propertyTracker);
    CompositeAnalytics& UnregisterPlatform(const std::shared_ptr<Drapo::Api::Analytics::IAnalyticService>& eventTracker);
    CompositeAnalytics&
    UnregisterPlatform(const std::shared_ptr<Drapo::Api::Analytics::IUserPropertyService>& propertyTracker);

    void LogDefaultEvent(const Drapo::Api::Analytics::IDefaultEventModel& model, FilteringType sendingFilter,
                         const std::vector<AnalyticProvider>& statServices) override;
    AnalyticProvider Provider() const override { return AnalyticProvider::Composite; }
    Platform::Task<> Initialize() override;
    void LogEvent(const std::string& eventName, const Drapo::Api::Analytics::AnalyticsParameters* eventData,
                  FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices) override;

    void Dispose() override;

    void Set(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void SetOnce(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Append(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Add(const std::string& property, const Drapo::Api::Analytics::AnalyticsValue& value) override;
    void Unset(const std::string& property) override;

protected:
    void LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel&) override {}
    void LogEventInternal(const std::string&, const Drapo::Api::Analytics::AnalyticsParameters*) override {}

private:
    static Platform::Task<> InitializeAll(std::vector<std::shared_ptr<Drapo::Api::Analytics::IAnalyticService>> sinks);

    std::shared_ptr<Platform::ILogger> _logger;
    std::vector<std::shared_ptr<Drapo::Api::Analytics::IAnalyticService>> _analyticServices;
    std::vector<std::shared_ptr<Drapo::Api::Analytics::IUserPropertyService>> _propertyServices;
};

} // namespace Framework::Analytics
