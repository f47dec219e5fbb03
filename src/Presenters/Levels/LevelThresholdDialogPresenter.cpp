/*
 * Fills the level dialog once at start from the player's profile and the progression table, then
 * reports the opening to analytics. Each slot is either shown or hidden, and the closet value
 * alone is shown when no slot could be.
 */
#include "Presenters/Levels/LevelThresholdDialogPresenter.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Levels
{

using Shared::Models::Rewards::Responses::RewardModel;

LevelThresholdDialogPresenter::LevelThresholdDialogPresenter(
    ILevelThresholdDialog* view, std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
    std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig> progressionConfig,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> rewardConverter)
    : BasePresenter(view), _userProfile(std::move(userProfile)), _progressionConfig(std::move(progressionConfig)),
      _gameEvents(std::move(gameEvents)), _rewardConverter(std::move(rewardConverter))
{
}

void LevelThresholdDialogPresenter::OnStart()
{
    ShowThresholds();
    _gameEvents->TrackOpenLevelProgress();
}

void LevelThresholdDialogPresenter::ShowThresholds()
{
    const int level = _userProfile->Level();
    const int closetValue = _userProfile->ClosetValue();
    View->UpdateLevelTitle(level);
    bool anyShown = false;
    for (int index = 0; index < View->ThresholdCount(); ++index)
    {
        // At level 5, slot 0 runs from the value of level 5 to that of level 6 and carries the
        // rewards of level 6; slot 1 runs from 6 to 7.
        const int min = _progressionConfig->GetNeededValuePerLevel(level + index);
        const int max = _progressionConfig->GetNeededValuePerLevel(level + index + 1);
        auto rewards = _progressionConfig->GetRewards(level + index + 1);
        if (rewards.IsNull())
        {
            View->HideThreshold(index);
            continue;
        }
        // Copied because the reordering below must not touch the configuration's own list.
        std::vector<RewardModel> ordered = *rewards;
        // Moves makeup and hair rewards to the front and keeps the order within both groups:
        // coins, hair, gems, makeup becomes hair, makeup, coins, gems.
        std::stable_partition(ordered.begin(), ordered.end(), [](const RewardModel& reward)
                              { return reward.MakeupId.has_value() || reward.HairId.has_value(); });
        ThresholdInfo info;
        info.MinValue = static_cast<float>(min);
        info.MaxValue = static_cast<float>(max);
        info.CurrentValue = static_cast<float>(closetValue);
        info.CurrentLevel = level;
        info.Rewards = _rewardConverter->PrepareRewards(ordered);
        View->ShowThreshold(index, info);
        anyShown = true;
    }
    // Also reached when the dialog has no slots at all.
    if (!anyShown)
        View->ShowFinalValue(closetValue);
}

} // namespace Drapo::PresentationLayer::Levels
