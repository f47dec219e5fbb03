#pragma once

#include <vector>

#include "Drapo/Shared/Models/Users/Requests/AnalyticsEventModel.h"
#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"
#include "Platform/Core/Nullable.h"

namespace Drapo::Shared::Models::Users::Requests
{

// Analytics events to record (the server requires at least one).
struct CollectEventsRequest final : Users::Requests::RequestBase
{
    Platform::Nullable<std::vector<AnalyticsEventModel>> Events;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Events", &CollectEventsRequest::Events),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
