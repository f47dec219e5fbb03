#pragma once

#include <string>

namespace Framework::Logger
{

// The logger's crash-report sink: off until the outside services have started.
class ICrashlyticsLogger
{
public:
    virtual ~ICrashlyticsLogger() = default;

    // Passed on only while the sink is enabled; dropped (not kept for later) before.
    virtual void SetUserId(const std::string& id) = 0;
    // Turns the sink on for the rest of the run; always true.
    virtual bool Enable() = 0;
};

} // namespace Framework::Logger
