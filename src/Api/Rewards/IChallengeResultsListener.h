#pragma once

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::Api::Rewards
{

// Tells who listens that a challenge's rewards were collected. Main thread only.
class IChallengeResultsListener
{
public:
    virtual ~IChallengeResultsListener() = default;

    // Raised, synchronously, by `InvokeChallengeResultsClaimed`.
    virtual Platform::Rx::Observable<Platform::Unit> ChallengeResultsClaimed() const = 0;
    virtual void InvokeChallengeResultsClaimed() = 0;
};

} // namespace Drapo::Api::Rewards
