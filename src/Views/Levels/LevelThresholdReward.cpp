/*
 * Passes a reward on to its card, and does nothing when no card is set.
 */
#include "Views/Levels/LevelThresholdReward.h"

namespace Drapo::PresentationLayer::Views::Levels
{

void LevelThresholdReward::Show(const Shared::Models::Rewards::Responses::RewardModel& model)
{
    if (auto* card = rewardCard.Get())
        card->Show(model);
}

} // namespace Drapo::PresentationLayer::Views::Levels
