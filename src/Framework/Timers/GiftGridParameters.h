#pragma once

#include <cstdint>

namespace Framework::Timers
{

// How far a distance of a reward grid shrinks when the grid holds many rewards: with more columns
// (or rows) than `MinItemsForShrink`, by ShrinkPerItem x (count - MinItemsForShrink) + MinShrink.
struct ShrinkParams
{
    float ShrinkPerItem = 0.0f;
    float MinShrink = 0.0f;
    int32_t MinItemsForShrink = 0;
};

// The layout of the reward grids, set by their templates and read by the rewards' grid view.
struct GiftGridParameters
{
    // +1 or -1: the direction columns run in; for a lone reward also its rotation and side.
    int32_t horizontalOrder = 1;
    // +1 or -1: the direction rows run in.
    int32_t verticalOrder = 1;
    float verticalOffset = 0.0f;
    float horizontalOffset = 0.0f;
    float singleItemHorizontalOffset = 0.0f;
    int32_t columnsNum = 1;
    // Seconds.
    float delayBetweenShowingRewards = 0.0f;
    float delayBetweenCollecting = 0.0f;
    // Subtracted from the path view's height to place the middle point of a reward's flight.
    float pathWayVerticalOffset = 0.0f;
    ShrinkParams horizontalShrinkParams;
    ShrinkParams verticalShrinkParams;
};

} // namespace Framework::Timers
