#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Rewards::Responses
{

// Where a challenge is in its life cycle (see ChallengeModel::GetStatus).
enum class ChallengeStatus : int32_t
{
    Upcoming = 0,
    Open = 1,
    Voting = 2,
    Finished = 3,
};

constexpr auto EnumMembers(ChallengeStatus)
{
    using enum ChallengeStatus;
    return Platform::Text::Enumeration<ChallengeStatus>({
        {Upcoming, "Upcoming"},
        {Open, "Open"},
        {Voting, "Voting"},
        {Finished, "Finished"},
    });
}

} // namespace Drapo::Shared::Models::Rewards::Responses
