#pragma once

// The view interfaces of the home screen's info-panel notifiers. A notifier switches itself active
// or inactive; the panel shows the active ones in its own order. Main thread only.

#include "Drapo/Shared/Models/Rewards/Responses/UserChallengeResponse.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

// The notifier kinds.
enum class NotifierType
{
    CollectResults = 0,
    StreakWarning = 1,
};

// Results to collect: a count, and while the tutorial runs the tutorial challenge's result that a
// tap opens.
class IChallengeNotifierView
{
public:
    virtual ~IChallengeNotifierView() = default;

    virtual void DeactivateNotification() = 0;
    virtual void SetTutorialResults(std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse> response) = 0;
    virtual void UpdateNotifierCount(int count) = 0;
};

// Season-pass rewards waiting to be claimed.
class IStarPassRewardsNotifierView
{
public:
    virtual ~IStarPassRewardsNotifierView() = default;

    virtual void ActivateNotification() = 0;
    virtual void DeactivateNotification() = 0;
};

// A streak about to break, with its countdown.
class IStreaksNotifierView
{
public:
    virtual ~IStreaksNotifierView() = default;

    // The player has scrolled or navigated since the view was made.
    virtual bool InputDetected() const = 0;
    // How long before the break the warning shows once the player is active.
    virtual Platform::TimeSpan NotificationDelay() const = 0;
    // The first call sets `InputDetected` and reschedules; later calls do nothing.
    virtual void DetectInput() = 0;
    // Counts down `timeLeft`; completes at zero, or cancelled by `cancellation`.
    virtual Platform::Task<> RunTimer(Platform::TimeSpan timeLeft, Platform::CancellationToken cancellation) = 0;
    virtual void UpdateTimerFormatLocalization(const std::string& format) = 0;
    virtual void ActivateNotification() = 0;
    // Runs the broken-streak warning, not waited for.
    virtual void ShowBroken() = 0;
    virtual void DeactivateNotification() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
