#pragma once

#include <cstdint>

namespace Framework::Timers
{

// On which side of a reward grid its first column lies.
enum class HorizontalOrder : int32_t
{
    FirstLeft = -1,
    FirstRight = 1,
};

// Whether a reward grid's first row is its top row.
enum class VerticalOrder : int32_t
{
    FirstTop = 1,
    FirstBottom = -1,
};

// How far a distance of a reward grid shrinks when the grid holds many rewards: with more columns
// (or rows) than `MinItemsForShrink`, by ShrinkPerItem x (count - MinItemsForShrink) + MinShrink.
struct ShrinkParams
{
    float ShrinkPerItem = 0.0f;
    float MinShrink = 0.0f;
    int32_t MinItemsForShrink = 0;

    // What is taken off the distance for `count` columns (or rows).
    float GetShrink(int32_t count) const
    {
        return count > MinItemsForShrink ? ShrinkPerItem * static_cast<float>(count - MinItemsForShrink) + MinShrink
                                         : 0.0f;
    }
};

// The layout of the reward grids, set by their templates and read by the rewards' grid view.
struct GiftGridParameters
{
    // For a lone reward also its tilt and the side it slides in from.
    HorizontalOrder horizontalOrder = HorizontalOrder::FirstRight;
    VerticalOrder verticalOrder = VerticalOrder::FirstTop;
    // Distances between rows and between columns before shrinking.
    float verticalOffset = 0.0f;
    float horizontalOffset = 0.0f;
    // How far a lone reward stands from the grid's centre, towards its first column's side.
    float singleItemHorizontalOffset = 0.0f;
    // At least 1.
    int32_t columnsNum = 1;
    // Seconds: the pause after each reward is placed, and the start of every flight but the first.
    float delayBetweenShowingRewards = 0.0f;
    float delayBetweenCollecting = 0.0f;
    // How far below a reward the middle point of its flight lies.
    float pathWayVerticalOffset = 0.0f;
    ShrinkParams horizontalShrinkParams;
    ShrinkParams verticalShrinkParams;
};

} // namespace Framework::Timers
