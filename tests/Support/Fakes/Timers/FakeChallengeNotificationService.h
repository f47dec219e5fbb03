#pragma once

#include "Framework/Timers/IChallengeNotificationService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <memory>
#include <vector>

namespace Support::Fakes
{

// The end of the challenge's submissions as a test raises it: every challenge set up is kept in
// `challenges` (and logged); `End()` raises `CurrentChallengeHasEnded`.
class FakeChallengeNotificationService : public Framework::Timers::IChallengeNotificationService
{
public:
    using ChallengePtr = std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel>;

    Platform::Rx::Observable<Platform::Unit> CurrentChallengeHasEnded() const override { return ended.AsObservable(); }
    void SetupCurrentChallenge(ChallengePtr challenge) override
    {
        calls.Record("SetupCurrentChallenge", challenge ? challenge->Id : 0);
        challenges.push_back(std::move(challenge));
    }

    void End() { ended.OnNext(Platform::Unit{}); }

    std::vector<ChallengePtr> challenges;
    Platform::Rx::Subject<Platform::Unit> ended;
    CallLog calls;
};

} // namespace Support::Fakes
