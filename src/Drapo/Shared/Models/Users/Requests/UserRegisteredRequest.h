#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

// A request of the authentication contract, which no part of the client calls.
struct UserRegisteredRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> DeviceId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("DeviceId", &UserRegisteredRequest::DeviceId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
