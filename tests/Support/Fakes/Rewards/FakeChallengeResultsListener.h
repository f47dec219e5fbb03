/*
 * Joins both ends of the challenge-results signal through one subject: a unit pushed by
 * `InvokeChallengeResultsClaimed` goes out through the observable that `ChallengeResultsClaimed`
 * hands out, and no call is logged.
 */
#pragma once

#include "Api/Rewards/IChallengeResultsListener.h"
#include "Platform/Rx/Subject.h"

namespace Support::Fakes
{

// Raises `ChallengeResultsClaimed` when asked to.
class FakeChallengeResultsListener : public Drapo::Api::Rewards::IChallengeResultsListener
{
public:
    Platform::Rx::Observable<Platform::Unit> ChallengeResultsClaimed() const override
    {
        return claimed.AsObservable();
    }
    void InvokeChallengeResultsClaimed() override { claimed.OnNext(Platform::Unit{}); }

    Platform::Rx::Subject<Platform::Unit> claimed;
};

} // namespace Support::Fakes
