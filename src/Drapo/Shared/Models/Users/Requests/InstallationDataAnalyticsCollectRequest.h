#pragma once

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct InstallationDataAnalyticsCollectRequest final : Users::Requests::RequestBase
{
    int InstallationId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("InstallationId", &InstallationDataAnalyticsCollectRequest::InstallationId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
