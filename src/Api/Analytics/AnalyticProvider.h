#pragma once

#include <cstdint>

namespace Drapo::Api::Analytics
{

// The analytics sinks, each with its fixed provider value; `Composite` is the dispatcher.
enum class AnalyticProvider : int32_t
{
    Amplitude = 0,
    AppsFlyer = 1,
    CustomAnalytic = 2,
    Debug = 3,
    Firebase = 4,
    PubSub = 5,
    Composite = 6,
};

// How the provider list that travels with an event is read.
enum class FilteringType : int32_t
{
    // Every sink whose provider is not listed.
    ExcludeServices = 0,
    // Only the sinks whose provider is listed.
    IncludeServices = 1,
    // Every sink; the list is not read.
    None = 2,
};

} // namespace Drapo::Api::Analytics
