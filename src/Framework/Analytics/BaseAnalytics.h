#pragma once

#include "Api/Analytics/IAnalyticService.h"

namespace Framework::Analytics
{

// The contract of every analytics sink: a fixed provider value, and the filter test that lets
// each sink decide from an event's provider list whether the event is meant for it. A sink
// implements `Provider`, `Initialize` and the two internal operations.
class BaseAnalytics : public Drapo::Api::Analytics::IAnalyticService
{
public:
    using AnalyticProvider = Drapo::Api::Analytics::AnalyticProvider;
    using FilteringType = Drapo::Api::Analytics::FilteringType;

    // Calls LogDefaultEventInternal when the filter lets the event through.
    void LogDefaultEvent(const Drapo::Api::Analytics::IDefaultEventModel& model, FilteringType sendingFilter,
                         const std::vector<AnalyticProvider>& statServices) override;
    virtual AnalyticProvider Provider() const = 0;
    // Calls LogEventInternal when the filter lets the event through.
    void LogEvent(const std::string& eventName, const Drapo::Api::Analytics::AnalyticsParameters* eventData,
                  FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices) override;

    // Include: only when `statServices` lists `provider`; exclude: only when it does not; every
    // other filter: always, the list unread.
    static bool IsNeedToSendEvent(AnalyticProvider provider, FilteringType sendingFilter,
                                  const std::vector<AnalyticProvider>& statServices);

protected:
    bool IsNeedToSendEvent(FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices) const
    {
        return IsNeedToSendEvent(Provider(), sendingFilter, statServices);
    }
    virtual void LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel& model) = 0;
    virtual void LogEventInternal(const std::string& eventName,
                                  const Drapo::Api::Analytics::AnalyticsParameters* eventData) = 0;
};

} // namespace Framework::Analytics
