/*
 * Reads one result into the dialog's values, all in the constructor. Without a result `GiftModels`
 * stays unset, while a result with nothing to claim gives an empty list.
 */
#include "Services/ChallengeScreen/ChallengeReward/ChallengeRewardDialogModel.h"

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeReward
{

ChallengeRewardDialogModel::ChallengeRewardDialogModel(
    const Shared::Models::Rewards::Responses::UserChallengeResponse& response)
{
    const auto& result = response.Result();
    if (!result)
        return;
    _place = result->Place;
    _stars = static_cast<float>(result->Stars);
    const size_t others = result->RelatedUserChallengeResults.IsNull() ? 0 : result->RelatedUserChallengeResults->size();
    // Requiring others keeps a lone look, at place 0 with 0 others, from counting as last.
    _isLastPlace = others > 0 && static_cast<size_t>(_place) == others && _place >= 0;

    std::vector<Api::Rewards::GiftViewModel> gifts;
    if (!response.Challenge().IsNull() && response.Challenge()->Rewards && !result->UserRewardModels.IsNull())
        for (const auto& reward : *response.Challenge()->Rewards)
        {
            if (reward.Reward.IsNull())
                continue;
            for (const auto& owned : *result->UserRewardModels)
                if (!owned.Claimed && !owned.Reward.IsNull() && owned.Reward->Id == reward.Reward->Id)
                {
                    gifts.emplace_back(reward);
                    // One match is enough: two unclaimed copies of a reward still give one gift
                    // for this entry.
                    break;
                }
        }
    GiftModels = std::move(gifts);
}

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeReward
