#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The exchange of the web offer marketplace's credits.
class IServerZudaExchange
{
public:
    virtual ~IServerZudaExchange() = default;

    // POST "/api/Zuda/exchange"
    virtual Platform::Task<Models::Events::DrapoEvents> ZudaExchange() = 0;
};

} // namespace Drapo::Shared
