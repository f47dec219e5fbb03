/*
 * Remembers the last challenge it armed and uses that one pointer both to skip repeated set-ups
 * and to arm the service again on a resume. `Initialize` has to have armed a challenge before
 * `OnPause` has any effect.
 */
#include "Presenters/ChallengeScreen/Timers/ChallengeNotificationTimerPresenter.h"

#include <utility>

namespace Drapo::Challenges::Timers
{

ChallengeNotificationTimerPresenter::ChallengeNotificationTimerPresenter(
    IChallengeNotificationTimerView* view,
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallengeService,
    std::shared_ptr<::Framework::Timers::IChallengeNotificationService> challengeNotificationService,
    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    : BasePresenter(view), _selectedChallengeService(std::move(selectedChallengeService)),
      _challengeNotificationService(std::move(challengeNotificationService)), _timeSync(std::move(timeSync)),
      _tutorialService(std::move(tutorialService))
{
}

void ChallengeNotificationTimerPresenter::Initialize()
{
    // Leaving before the challenge is remembered lets a later call, made after the tutorial, still
    // arm it.
    if (_tutorialService->Available())
        return;
    auto challenge = _selectedChallengeService->SelectedChallenge();
    // Pointers are compared, not contents: a reloaded copy of the same challenge counts as new and
    // is armed again.
    if (!challenge || challenge == _previousChallengeModel)
        return;
    _previousChallengeModel = challenge;
    // The voting date is an instant: its UTC time, whatever offset the server wrote.
    View->SetupTimer(_timeSync->TimeUtcNow(), challenge->VotingDate.UtcDateTime());
    // The pointer is moved away last, since the countdown above still reads the voting date
    // through it.
    _challengeNotificationService->SetupCurrentChallenge(std::move(challenge));
}

void ChallengeNotificationTimerPresenter::OnPause(bool isPaused)
{
    // Going into the pause changes nothing; only the way back re-arms, and only if something was
    // armed.
    if (isPaused || !_previousChallengeModel)
        return;
    _challengeNotificationService->SetupCurrentChallenge(_previousChallengeModel);
}

} // namespace Drapo::Challenges::Timers
