/*
 * Carries the inputs of one dialog opening from the presenter, which fills it, to the view's stage
 * flow, which receives it by value and so owns its own copy.
 */
#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Presenters/Bank/DailyGift/DailyBonusStageType.h"

#include <utility>
#include <vector>

namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
{

// What one opening of the daily bonus dialog shows: the stage it starts with, the plain gift's
// rewards and the boosted gift's.
class DailyBonusStageInfo final
{
public:
    using RewardModel = ::Drapo::Shared::Models::Rewards::Responses::RewardModel;

    // Both lists are taken by value and moved into the fields, so a caller that passes an lvalue
    // keeps its own list unchanged.
    DailyBonusStageInfo(DailyBonusStageType startStageType, std::vector<RewardModel> normalRewards,
                        std::vector<RewardModel> boostedRewards)
        : _startStageType(startStageType), _normalRewards(std::move(normalRewards)),
          _boostedRewards(std::move(boostedRewards))
    {
    }

    DailyBonusStageType StartStageType() const { return _startStageType; }
    // The reference points into this object: it must not outlive it, and a later
    // `UpdateNormalReward` replaces the contents behind it.
    const std::vector<RewardModel>& NormalRewards() const { return _normalRewards; }
    const std::vector<RewardModel>& BoostedRewards() const { return _boostedRewards; }

    // Replaces the whole plain list rather than adding to it; the boosted list stays as
    // constructed.
    void UpdateNormalReward(std::vector<RewardModel> rewards) { _normalRewards = std::move(rewards); }
    void UpdateStageType(DailyBonusStageType stageType) { _startStageType = stageType; }

private:
    DailyBonusStageType _startStageType;
    std::vector<RewardModel> _normalRewards;
    std::vector<RewardModel> _boostedRewards;
};

} // namespace Sources::Drapo::PresentationLayer::Presenters::Bank::DailyGift
