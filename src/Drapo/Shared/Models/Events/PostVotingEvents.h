/*
 * Pairs the next voting data with the changes a vote made. Both values enter through the
 * constructor and leave through const accessors, which `JsonMembers` also names, so the JSON
 * members and the accessors show the same state.
 */
#pragma once

#include <utility>

#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Events
{

// The reply of a vote: the next voting data and the rewards and balance changes of the vote.
// Immutable once built.
class PostVotingEvents final
{
public:
    // The types are written with their namespaces because inside the class the bare names
    // `GetVotingResponse` and `DrapoEvents` mean the accessors.
    PostVotingEvents(Platform::Nullable<Rewards::Responses::GetVotingResponse> getVotingResponse,
                     Platform::Nullable<Events::DrapoEvents> drapoEvents)
        : _getVotingResponse(std::move(getVotingResponse)), _drapoEvents(std::move(drapoEvents))
    {
    }

    // Returns a reference into this object, so it must not outlive the reply.
    const Platform::Nullable<Rewards::Responses::GetVotingResponse>& GetVotingResponse() const { return _getVotingResponse; }
    const Platform::Nullable<Events::DrapoEvents>& DrapoEvents() const { return _drapoEvents; }

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        // Listed in the order of the constructor's parameters.
        return Members{
            ReadOnly("GetVotingResponse", &PostVotingEvents::GetVotingResponse),
            ReadOnly("DrapoEvents", &PostVotingEvents::DrapoEvents),
        };
    }

private:
    Platform::Nullable<Rewards::Responses::GetVotingResponse> _getVotingResponse;
    Platform::Nullable<Events::DrapoEvents> _drapoEvents;
};

} // namespace Drapo::Shared::Models::Events
