#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <vector>

namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
{

// The challenge lists of the challenge screen. Only what its users call is declared here so
// far; the rest of the service comes with the challenge screen.
class IChallengeCardsService
{
public:
    using ChallengeList = std::vector<std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel>>;

    virtual ~IChallengeCardsService() = default;

    // Replaying: a subscriber gets the current list inside Subscribe (null before the first
    // list), then every later one. The list object is the service's own and may be changed in
    // place and given again.
    virtual Platform::Rx::Observable<std::shared_ptr<const ChallengeList>> OpenChallenges() const = 0;
    // Takes a challenge the player has finished out of the open ones.
    virtual void RemoveFinishedChallenge(
        std::shared_ptr<const Shared::Models::Rewards::Responses::ChallengeModel> challenge) = 0;
    // Fetches the lists again; failures are the service's to report.
    virtual Platform::Task<> Fetch() = 0;
};

} // namespace Drapo::ApplicationLayer::ChallengeScreen::ChallengeCardsService
