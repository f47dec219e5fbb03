#pragma once

#include <utility>

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The reply of a vote: the next voting data and the rewards and balance changes of the vote.
// Immutable once built.
class PostVotingEvents final
{
public:
    PostVotingEvents(Rewards::Responses::GetVotingResponse getVotingResponse, Events::DrapoEvents drapoEvents)
        : _getVotingResponse(std::move(getVotingResponse)), _drapoEvents(std::move(drapoEvents))
    {
    }

    const Rewards::Responses::GetVotingResponse& GetVotingResponse() const { return _getVotingResponse; }
    const Events::DrapoEvents& DrapoEvents() const { return _drapoEvents; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            ReadOnly("GetVotingResponse", &PostVotingEvents::GetVotingResponse),
            ReadOnly("DrapoEvents", &PostVotingEvents::DrapoEvents),
        };
    }

private:
    Rewards::Responses::GetVotingResponse _getVotingResponse;
    Events::DrapoEvents _drapoEvents;
};

} // namespace Drapo::Shared::Models::Events
