#pragma once

#include "Drapo/Shared/Models/Rewards/Requests/VotingWinner.h"
#include "Platform/Text/JsonRecord.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// The player's verdict on one pair of looks.
struct VotingPairRequest final
{
    // The pair.
    int Id = 0;
    Requests::VotingWinner VotingWinner = Requests::VotingWinner::Draw;

    static constexpr auto JsonMembers()
    {
        using namespace Platform::Text::Json;
        return Members{
            Field("Id", &VotingPairRequest::Id),
            Field("VotingWinner", &VotingPairRequest::VotingWinner),
        };
    }
};

} // namespace Drapo::Shared::Models::Rewards::Requests
