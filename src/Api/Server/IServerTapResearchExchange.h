#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The exchange of the survey wall's credits.
class IServerTapResearchExchange
{
public:
    virtual ~IServerTapResearchExchange() = default;

    // POST "/api/TapResearch/exchange"
    virtual Platform::Task<Models::Events::DrapoEvents> TapResearchExchange() = 0;
};

} // namespace Drapo::Shared
