/*
 * Writes each event and property operation to the logger instead of sending it anywhere. The two
 * event operations are reached through the base class after its provider test, while property
 * operations arrive directly and leave their values out of the text.
 */
#include "Framework/Analytics/DebugAnalyticService.h"

#include "Framework/Analytics/AnalyticsJson.h"
#include "Platform/DI/TypeName.h"

#include <typeindex>

namespace Framework::Analytics
{

using Drapo::Api::Analytics::AnalyticsValue;

void DebugAnalyticService::LogDefaultEventInternal(const Drapo::Api::Analytics::IDefaultEventModel& model)
{
    // typeid on the reference names the model's run-time type, not the interface. The steps below
    // shorten it: "A.B.LoginModel" becomes "LoginModel", then "Login".
    auto name = Platform::DI::TypeName(std::type_index(typeid(model)));
    if (auto dot = name.rfind('.'); dot != std::string::npos)
        name.erase(0, dot + 1);
    // Each pass searches from the start again, so every "Model" goes, not just a suffix; 5 is the
    // length of that word.
    for (auto at = name.find("Model"); at != std::string::npos; at = name.find("Model"))
        name.erase(at, 5);
    _logger->Log("Logged default: " + name);
}

void DebugAnalyticService::LogEventInternal(const std::string& eventName,
                                            const Drapo::Api::Analytics::AnalyticsParameters* eventData)
{
    // A missing map is logged as the word null, which keeps it distinct from an empty one.
    _logger->Log("Logged: " + eventName, "Data: " + (eventData ? AnalyticsJson(*eventData) : std::string("null")));
}

void DebugAnalyticService::Set(const std::string& property, const AnalyticsValue&)
{
    _logger->Log("Set property: " + property);
}

void DebugAnalyticService::SetOnce(const std::string& property, const AnalyticsValue&)
{
    _logger->Log("SetOnce property: " + property);
}

void DebugAnalyticService::Append(const std::string& property, const AnalyticsValue&)
{
    _logger->Log("Append property: " + property);
}

void DebugAnalyticService::Add(const std::string& property, const AnalyticsValue&)
{
    _logger->Log("Add property: " + property);
}

void DebugAnalyticService::Unset(const std::string& property)
{
    _logger->Log("Unset property: " + property);
}

} // namespace Framework::Analytics
