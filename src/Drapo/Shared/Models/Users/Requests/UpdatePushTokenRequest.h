/*
 * Carries a push token and a device id on top of the base request, with JsonMembers giving their
 * JSON names.
 */
#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct UpdatePushTokenRequest final : Users::Requests::RequestBase
{
    // The device's push-notification token.
    Platform::Nullable<std::string> Token;
    Platform::Nullable<std::string> DeviceId;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // The quoted names are independent of the C++ ones, so renaming a member leaves its JSON
        // name as it was.
        return Members{
            Field("Token", &UpdatePushTokenRequest::Token),
            Field("DeviceId", &UpdatePushTokenRequest::DeviceId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
