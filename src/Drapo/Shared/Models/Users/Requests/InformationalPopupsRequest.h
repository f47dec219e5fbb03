#pragma once

#include "Drapo/Shared/Models/Users/Bidirectional/DeviceType.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct InformationalPopupsRequest final : Users::Requests::RequestBase
{
    Bidirectional::DeviceType DeviceType = Bidirectional::DeviceType::Undefined;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("DeviceType", &InformationalPopupsRequest::DeviceType),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
