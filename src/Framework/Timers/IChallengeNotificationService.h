#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/ChallengeModel.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <memory>

namespace Framework::Timers
{

// One event shortly before the selected challenge's voting begins. Main thread only.
class IChallengeNotificationService
{
public:
    virtual ~IChallengeNotificationService() = default;

    // Raised 2 s before the voting date of the challenge last set up (at once when that is past).
    virtual Platform::Rx::Observable<Platform::Unit> CurrentChallengeHasEnded() const = 0;
    // Counts down to the challenge's voting date on the server clock, replacing the countdown of
    // the challenge set up before; a null challenge changes nothing.
    virtual void SetupCurrentChallenge(
        std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel> challenge) = 0;
};

} // namespace Framework::Timers
