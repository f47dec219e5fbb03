#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The exchange of rewarded-video credits.
class IServerIronSource
{
public:
    virtual ~IServerIronSource() = default;

    // POST "/api/ironSource/Exchange"
    virtual Platform::Task<Models::Events::DrapoEvents> ExchangeIronSourceRewards() = 0;
};

} // namespace Drapo::Shared
