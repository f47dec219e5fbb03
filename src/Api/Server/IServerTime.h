#pragma once

#include "Drapo/Shared/Models/Users/Responses/UtcTimeResponse.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::Shared
{

// The server's clock.
class IServerTime
{
public:
    virtual ~IServerTime() = default;

    // GET "/api/System/UtcTime"
    virtual Platform::Task<Models::Users::Responses::UtcTimeResponse> GetUtcTime() = 0;
};

} // namespace Drapo::Shared
