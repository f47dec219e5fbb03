/*
 * Redraws the whole bar at start and again on each closet-value or level change. The handlers
 * ignore what the event carries: UpdateView reads the profile and the level table afresh, so both
 * events can share it.
 */
#include "Presenters/ChallengeScreen/Levels/ProgressBarPresenter.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen
{

using Shared::Models::Rewards::Responses::RewardModel;

ProgressBarPresenter::ProgressBarPresenter(
    IProgressBarView* view, std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
    std::shared_ptr<ApplicationLayer::Levels::ILevelProgressionConfig> progressionConfig,
    std::shared_ptr<ApplicationLayer::Cache::IRewardConverterService> rewardConverter)
    : BasePresenter(view), _userProfile(std::move(userProfile)), _progressionConfig(std::move(progressionConfig)),
      _rewardConverter(std::move(rewardConverter))
{
}

void ProgressBarPresenter::OnStart()
{
    _userProfile->CurrentClosetValueChanged().Subscribe([this](const auto&) { UpdateView(); }).AddTo(*this);
    _userProfile->LevelChanged().Subscribe([this](const auto&) { UpdateView(); }).AddTo(*this);
    UpdateView();
}

void ProgressBarPresenter::UpdateView()
{
    const int level = _userProfile->Level();
    std::vector<RewardModel> rewards;
    // Copied, so the reordering below works on a local list; a null result leaves it empty.
    if (auto next = _progressionConfig->GetRewards(level + 1); !next.IsNull())
        rewards = *next;
    // Makeup and hair rewards go first, and each group keeps its own order: A, hair, B, makeup
    // becomes hair, makeup, A, B.
    std::stable_partition(rewards.begin(), rewards.end(), [](const RewardModel& reward)
                          { return reward.MakeupId.has_value() || reward.HairId.has_value(); });
    const std::vector<RewardModel> prepared = _rewardConverter->PrepareRewards(rewards);
    const int minValue = _progressionConfig->GetNeededValuePerLevel(level);
    const int maxValue = _progressionConfig->GetNeededValuePerLevel(level + 1);
    // The level is the current one but the rewards belong to the next: at level 4 the view gets 4
    // with level 5's rewards.
    View->UpdateLevelRewards(level, prepared);
    View->UpdateSlider(static_cast<float>(minValue), maxValue, _userProfile->ClosetValue());
}

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen
