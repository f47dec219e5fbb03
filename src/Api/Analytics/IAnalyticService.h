#pragma once

#include "Api/Analytics/AnalyticProvider.h"
#include "Api/Analytics/AnalyticsParameters.h"
#include "Api/Analytics/IDefaultEventModel.h"
#include "Platform/Tasks/Task.h"

#include <string>
#include <vector>

namespace Drapo::Api::Analytics
{

// Where the client's analytics events go: the dispatcher to every sink, or one sink. The
// provider list with its filter says which sinks an event is meant for. `eventData` belongs to
// the caller and may be null (the event still goes). Main thread only.
class IAnalyticService
{
public:
    virtual ~IAnalyticService() = default;

    // Runs at every boot, so again after a reboot.
    virtual Platform::Task<> Initialize() = 0;
    virtual void LogEvent(const std::string& eventName, const AnalyticsParameters* eventData,
                          FilteringType sendingFilter, const std::vector<AnalyticProvider>& statServices) = 0;
    virtual void LogDefaultEvent(const IDefaultEventModel& model, FilteringType sendingFilter,
                                 const std::vector<AnalyticProvider>& statServices) = 0;
};

} // namespace Drapo::Api::Analytics
