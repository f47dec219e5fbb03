#pragma once

#include <cstdint>

namespace Drapo::ApplicationLayer::ExtraRewardsFlow
{

// The player's answer to the offer of an optional video in a reward screen.
enum class ExtraRewardFlowReactionType : int32_t
{
    Collect = 0,   // asked for the video
    Skip = 1,      // declined
    Completed = 2, // the video closed
};

} // namespace Drapo::ApplicationLayer::ExtraRewardsFlow
