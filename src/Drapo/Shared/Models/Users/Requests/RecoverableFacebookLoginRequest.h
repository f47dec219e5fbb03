#pragma once

#include <string>

#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

// A request of the authentication contract, which no part of the client calls.
struct RecoverableFacebookLoginRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::string> DeviceId;
    Bidirectional::DeviceType DeviceType = Bidirectional::DeviceType::Undefined;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("DeviceId", &RecoverableFacebookLoginRequest::DeviceId),
            Field("DeviceType", &RecoverableFacebookLoginRequest::DeviceType),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
