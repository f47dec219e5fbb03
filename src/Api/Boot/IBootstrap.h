#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::Api::Boot
{

// The game's start-up, run at launch and again by every in-place reboot. Main thread only.
class IBootstrap
{
public:
    virtual ~IBootstrap() = default;

    // Completes when the boot has ended, whether it succeeded or stopped on a handled failure; it
    // fails only when the failure handling itself fails. While a boot is loading, a second call
    // completes at once and runs nothing.
    virtual Platform::Task<> Boot() = 0;
};

} // namespace Drapo::Api::Boot
