#pragma once

#include "Api/Analytics/AnalyticsParameters.h"

#include <memory>
#include <string>

namespace Framework::Analytics
{

// A default event as a sink sends it: its name and its parameters. `Data` may be a map shared
// with other events: read-only.
class IDefaultEvent
{
public:
    virtual ~IDefaultEvent() = default;

    virtual const std::string& Key() const = 0;
    virtual void SetKey(std::string key) = 0;
    virtual const std::shared_ptr<const Drapo::Api::Analytics::AnalyticsParameters>& Data() const = 0;
    virtual void SetData(std::shared_ptr<const Drapo::Api::Analytics::AnalyticsParameters> data) = 0;
};

} // namespace Framework::Analytics
