#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Client::Dependencies
{

// The alerts that tell the player how a progress flow ended; each completes when closed.
class IAccountProgressInformationalPopups
{
public:
    virtual ~IAccountProgressInformationalPopups() = default;

    virtual Platform::Task<> ProgressLoadedAppWillReboot() = 0;
    virtual Platform::Task<> ProgressSaved() = 0;
    virtual Platform::Task<> AccountConnected() = 0;
};

} // namespace Drapo::Client::Dependencies
