/*
 * Holds the one selected challenge. ChallengeEnvironmentService and UserHairService ask for it
 * again on each lookup, so a new selection changes their next answer without any event.
 */
#pragma once

#include "Api/User/ISelectedChallengeService.h"

#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

class SelectedChallengeService final : public ISelectedChallengeService
{
public:
    std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>
    SelectedChallenge() const override
    {
        return _selectedChallenge;
    }
    void SetSelectedChallenge(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) override
    {
        _selectedChallenge = std::move(challenge);
    }

private:
    // Null until a challenge is set; setting null clears the selection.
    std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> _selectedChallenge;
};

} // namespace Drapo::ApplicationLayer::UserServices
