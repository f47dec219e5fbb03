#pragma once

#include <cstdint>

#include "Platform/Text/EnumTraits.h"

namespace Drapo::Shared::Models::Rewards::Requests
{

// Which look of a pair the player prefers, stored in one byte.
enum class VotingWinner : uint8_t
{
    Draw = 0,
    First = 1,
    Second = 2,
};

constexpr auto EnumMembers(VotingWinner)
{
    using enum VotingWinner;
    return Platform::Text::Enumeration<VotingWinner>({
        {Draw, "Draw"},
        {First, "First"},
        {Second, "Second"},
    });
}

} // namespace Drapo::Shared::Models::Rewards::Requests
