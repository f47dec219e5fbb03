#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Client::Dependencies
{

// Restarts the running game: tells the reboot listeners (the server client cancels its running
// calls), tears the game down and runs the boot again from its first step.
class IApplicationReboot
{
public:
    virtual ~IApplicationReboot() = default;

    virtual Platform::Task<> RebootAsync() = 0;
};

} // namespace Drapo::Client::Dependencies
