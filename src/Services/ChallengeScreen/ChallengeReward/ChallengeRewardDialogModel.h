#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"

#include <optional>
#include <vector>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeReward
{

// What a challenge's gift dialog shows of one result: the place as the server gave it (0 the
// first), the stars, whether the place is the group's last, and the gifts still to claim: for
// each of the challenge's rewards, in its order, one gift at its stars threshold when the result
// holds an unclaimed reward of that reward's id. Without a result every member keeps its default.
class ChallengeRewardDialogModel
{
public:
    ChallengeRewardDialogModel() = default;
    explicit ChallengeRewardDialogModel(const Shared::Models::Rewards::Responses::UserChallengeResponse& response);

    int Place() const { return _place; }
    float Stars() const { return _stars; }
    // Other looks in the group and the place equal to their number (with nine others, place 9).
    bool IsLastPlace() const { return _isLastPlace; }

    std::optional<std::vector<Api::Rewards::GiftViewModel>> GiftModels;

private:
    int _place = 0;
    float _stars = 0.0f;
    bool _isLastPlace = false;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeReward
