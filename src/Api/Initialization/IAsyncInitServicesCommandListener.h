#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::API
{

// A service the boot starts after the start-up reply's fan-out and waits for, one after the
// other in binding order (the bank dialog's close hook). Main thread only.
class IAsyncInitServicesCommandListener
{
public:
    virtual ~IAsyncInitServicesCommandListener() = default;

    virtual Platform::Task<> InitializeAsync() = 0;
};

} // namespace Drapo::ApplicationLayer::API
