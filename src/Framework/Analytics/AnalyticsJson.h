#pragma once

#include "Api/Analytics/AnalyticsParameters.h"

#include <string>

namespace Framework::Analytics
{

// An event's parameters as one compact JSON object for the log, keys in their order: numbers as
// numbers, texts and GUIDs as strings, an enumeration as its number, arrays as arrays, null as
// null.
std::string AnalyticsJson(const Drapo::Api::Analytics::AnalyticsParameters& parameters);

} // namespace Framework::Analytics
