#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The exchange of one offer wall's credits.
class IServerTapJoy
{
public:
    virtual ~IServerTapJoy() = default;

    // POST "/api/tapjoy/Exchange"
    virtual Platform::Task<Models::Events::DrapoEvents> ExchangeTapJoyRewards() = 0;
};

} // namespace Drapo::Shared
