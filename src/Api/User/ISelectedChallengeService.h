#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"

#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// The challenge the player is dressing for or submitting; null when none. Set by the dress-code
// set-up and the router, cleared on reboot. Main thread only.
class ISelectedChallengeService
{
public:
    virtual ~ISelectedChallengeService() = default;

    virtual std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>
    SelectedChallenge() const = 0;
    virtual void SetSelectedChallenge(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
