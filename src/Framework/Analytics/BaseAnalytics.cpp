/*
 * Gates events by their provider list before a sink handles them: both public log methods run the
 * same test with the sink's own provider and call the internal operation only on a pass. A blocked
 * event is dropped without a log line or an error.
 */
#include "Framework/Analytics/BaseAnalytics.h"

#include <algorithm>

namespace Framework::Analytics
{

void BaseAnalytics::LogDefaultEvent(const Drapo::Api::Analytics::IDefaultEventModel& model,
                                    FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices)
{
    if (IsNeedToSendEvent(sendingFilter, statServices))
        LogDefaultEventInternal(model);
}

void BaseAnalytics::LogEvent(const std::string& eventName, const Drapo::Api::Analytics::AnalyticsParameters* eventData,
                             FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices)
{
    if (IsNeedToSendEvent(sendingFilter, statServices))
        LogEventInternal(eventName, eventData);
}

bool BaseAnalytics::IsNeedToSendEvent(AnalyticProvider provider, FilteringType sendingFilter,
                                      const std::vector<AnalyticProvider>& statServices)
{
    // Being a lambda, the search runs only in the cases that call it. An empty list blocks every
    // provider under IncludeServices and passes every provider under ExcludeServices.
    const auto listed = [&] { return std::find(statServices.begin(), statServices.end(), provider) != statServices.end(); };
    switch (sendingFilter)
    {
    case FilteringType::IncludeServices:
        return listed();
    case FilteringType::ExcludeServices:
        return !listed();
    default:
        return true;
    }
}

} // namespace Framework::Analytics
