/*
 * Fetches voting data and sends a vote. Nothing is remembered between the two calls, so the caller
 * must keep what its VotingRequest needs.
 */
#pragma once

#include "Drapo/Shared/Models/Events/PostVotingEvents.h"
#include "Drapo/Shared/Models/Rewards/Requests/VotingRequest.h"
#include "Drapo/Shared/Models/Rewards/Responses/GetVotingResponse.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Shared
{

// Voting on pairs of looks.
class IServerVoting
{
public:
    // Virtual for destruction through the interface, which itself owns nothing.
    virtual ~IServerVoting() = default;

    // GET "/api/voting/votingPairs"
    virtual Platform::Task<Models::Rewards::Responses::GetVotingResponse> GetVotingData() = 0;
    // POST "/api/voting/vote"
    virtual Platform::Task<Models::Events::PostVotingEvents>
    Vote(std::optional<Models::Rewards::Requests::VotingRequest> request) = 0;
};

} // namespace Drapo::Shared
