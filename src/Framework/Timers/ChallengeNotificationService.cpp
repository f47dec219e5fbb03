#include "Framework/Timers/ChallengeNotificationService.h"

#include "Platform/Core/TimeSpan.h"
#include "Platform/Rx/Timers.h"

#include <utility>

namespace Framework::Timers
{

ChallengeNotificationService::ChallengeNotificationService(std::shared_ptr<Core::TimeSynchronizer::ITimeSync> timeSync)
    : _timeSync(std::move(timeSync))
{
}

ChallengeNotificationService::~ChallengeNotificationService()
{
    Dispose();
}

void ChallengeNotificationService::SetupCurrentChallenge(
    std::shared_ptr<const Drapo::Shared::Models::Rewards::Responses::ChallengeModel> challenge)
{
    if (!challenge)
        return;
    // The countdown of an earlier challenge goes first, also when this one has ended already.
    std::exchange(_timer, Platform::Rx::Disposable()).Dispose();
    const auto remaining = Platform::TimeSpan(challenge->VotingDate.UtcTicks() - _timeSync->TimeUtcNow().Ticks()) -
                           Platform::TimeSpan::FromSeconds(ChallengeTimeSecondsOffset);
    if (remaining <= Platform::TimeSpan::Zero())
    {
        _currentChallengeHasEnded.OnNext(Platform::Unit{});
        return;
    }
    // Disposed by the next call, Dispose or the destructor: `this` is alive when it fires.
    _timer = Platform::Rx::Timer(remaining).Subscribe([this](std::int64_t)
                                                      { _currentChallengeHasEnded.OnNext(Platform::Unit{}); });
}

void ChallengeNotificationService::Dispose()
{
    std::exchange(_timer, Platform::Rx::Disposable()).Dispose();
}

} // namespace Framework::Timers
