#pragma once

#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

namespace Drapo::Shared::Models::Events
{

// The request by which the player accepts a season-pass season.
struct AcceptStarPassSeasonEvent : Users::Requests::RequestBase
{
    int SeasonId = 0;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("SeasonId", &AcceptStarPassSeasonEvent::SeasonId),
            Inherit<RequestBase>(),
        };
    }
};

} // namespace Drapo::Shared::Models::Events
