#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct UpdatePushTokenRequest final : Users::Requests::RequestBase
{
    // The device's push-notification token.
    std::string Token;
    std::string DeviceId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Token", &UpdatePushTokenRequest::Token),
            Field("DeviceId", &UpdatePushTokenRequest::DeviceId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
