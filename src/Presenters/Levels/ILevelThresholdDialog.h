#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"

#include <vector>

namespace Drapo::PresentationLayer::Levels
{

// One level range of the threshold dialog: the closet values at which the range starts and ends,
// the player's value and level, and the rewards of the level at its end (ready for display).
struct ThresholdInfo
{
    float MinValue = 0.0f;
    float MaxValue = 0.0f;
    float CurrentValue = 0.0f;
    int CurrentLevel = 0;
    std::vector<Shared::Models::Rewards::Responses::RewardModel> Rewards;
};

// The level threshold dialog as its presenter fills it: a fixed number of slots, one per level
// ahead of the player.
class ILevelThresholdDialog
{
public:
    virtual ~ILevelThresholdDialog() = default;

    virtual int ThresholdCount() const = 0;
    // Slot `index` shows the level `CurrentLevel + index + 1`.
    virtual void ShowThreshold(int index, const ThresholdInfo& info) = 0;
    virtual void HideThreshold(int index) = 0;
    virtual void UpdateLevelTitle(int level) = 0;
    // The player is at the top of the table: the closet value alone.
    virtual void ShowFinalValue(int closetValue) = 0;
};

} // namespace Drapo::PresentationLayer::Levels
