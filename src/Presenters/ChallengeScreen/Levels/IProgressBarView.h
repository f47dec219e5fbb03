#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"

#include <vector>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen
{

// The home screen's level progress bar: the closet value between the level's threshold and the
// next one's, and the next level's rewards.
class IProgressBarView
{
public:
    virtual ~IProgressBarView() = default;

    virtual void UpdateSlider(float minValue, int maxValue, int currentValue) = 0;
    virtual void UpdateLevelRewards(int level, const std::vector<Shared::Models::Rewards::Responses::RewardModel>& rewards) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen
