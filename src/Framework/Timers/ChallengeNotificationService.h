#pragma once

#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Framework/Timers/IChallengeNotificationService.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"

#include <memory>

namespace Framework::Timers
{

// Raises `CurrentChallengeHasEnded` `ChallengeTimeSecondsOffset` seconds before the voting date
// of the challenge set up last (the submit dialog hides itself on it): a one-shot frame timer
// until then, or the event at once inside SetupCurrentChallenge when that moment has passed.
// Every call first cancels the timer of the call before, so one challenge gives one event.
// Dispose cancels the timer. Main thread only.
class ChallengeNotificationService final : public IChallengeNotificationService, public Platform::IDisposable
{
public:
    static constexpr int ChallengeTimeSecondsOffset = 2;

    using Interfaces = Platform::DI::Interfaces<IChallengeNotificationService, Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Core::TimeSynchronizer::ITimeSync>>;

    explicit ChallengeNotificationService(std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync);
    ~ChallengeNotificationService() override;

    Platform::Rx::Observable<Platform::Unit> CurrentChallengeHasEnded() const override
    {
        return _currentChallengeHasEnded.AsObservable();
    }
    void SetupCurrentChallenge(
        std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel> challenge) override;
    void Dispose() override;

private:
    Platform::Rx::Subject<Platform::Unit> _currentChallengeHasEnded;
    std::shared_ptr<Core::TimeSynchronizer::ITimeSync> _timeSync;
    Platform::Rx::Disposable _timer;
};

} // namespace Framework::Timers
