#pragma once

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Users::Requests
{

struct ShortUserLooksRequest final : Users::Requests::RequestBase
{
    int ProfileId = 0;
    // The page size.
    int Take = 0;
    // Looks to skip.
    int Skip = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("ProfileId", &ShortUserLooksRequest::ProfileId),
            Field("Take", &ShortUserLooksRequest::Take),
            Field("Skip", &ShortUserLooksRequest::Skip),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Users::Requests
