#pragma once

#include "Drapo/Shared/Models/Doomsday/AccessTokenValidationFailure.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// The report of a stored access token that the server rejected.
class IServerDoomsday
{
public:
    virtual ~IServerDoomsday() = default;

    // POST "/api/doomsday/accesstoken"
    virtual Platform::Task<> RegisterAccessTokenValidationFailure(
        std::optional<Models::Doomsday::AccessTokenValidationFailure> request) = 0;
};

} // namespace Drapo::Shared
