/*
 * Runs the streak warning as one cancellable coroutine, `Schedule`, which goes from an optional
 * wait to the countdown and then to the broken-streak warning. Streak updates and the start enter
 * through `RescheduleNotifier`, which swaps the cancellation source and starts afresh. A run keeps
 * no progress for the next one: it reads the streak and the time left again from the service.
 * `Activate` and `Disable` change the menu badge and the view together.
 */
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/StreaksNotifierPresenter.h"

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/Waits.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

using ApplicationLayer::ChallengeScreen::BottomMenu::NotificationModel;

StreaksNotifierPresenter::StreaksNotifierPresenter(
    IStreaksNotifierView* view, std::shared_ptr<Api::Rewards::IStreaksService> streaksService,
    std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> bottomMenuService,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<Api::Navigation::INavigationService> navigation, std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _streaksService(std::move(streaksService)), _bottomMenuService(std::move(bottomMenuService)),
      _localization(std::move(localization)), _navigation(std::move(navigation)), _logger(std::move(logger))
{
}

void StreaksNotifierPresenter::OnStart()
{
    // Each ends with the presenter, which ends before its view.
    _streaksService->OnStreaksUpdated().Subscribe([this](const Platform::Unit&) { RescheduleNotifier(); }).AddTo(*this);
    _localization->LanguageHasChanged()
        .Subscribe(
            [this]
            {
                // The event takes a task from its handler; the update is finished by then, so a
                // completed one is returned.
                UpdateFormat();
                return Platform::Task<>::CompletedTask();
            })
        .AddTo(*this);
    // Navigation counts as input, so the first state change can move a warning that shows at once
    // onto the delayed schedule.
    _navigation->StateChanged()
        .Subscribe([this](const Api::Navigation::NavigationStateChange&) { View->DetectInput(); })
        .AddTo(*this);
    RescheduleNotifier();
    UpdateFormat();
}

void StreaksNotifierPresenter::OnDestroy()
{
    // Cancelled before disposal, so that a run still waiting is told to stop while its source
    // exists.
    _cancellation.Cancel();
    _cancellation.Dispose();
}

void StreaksNotifierPresenter::RescheduleNotifier()
{
    // A run started after the end would have nothing left to cancel it, since `OnDestroy` has
    // already done its cancelling.
    if (HasEnded())
        return;
    // NOTE: the new source is in place before the old one is cancelled: the cancelled run resumes
    // inside the cancel and must not find its own token in the field.
    Platform::CancellationTokenSource previous = std::exchange(_cancellation, Platform::CancellationTokenSource());
    previous.Cancel();
    previous.Dispose();
    Schedule(_cancellation.Token()).Forget();
}

// The token is taken by value: the coroutine keeps its own copy when `_cancellation` moves on to
// another source.
Platform::Task<> StreaksNotifierPresenter::Schedule(Platform::CancellationToken cancellation)
{
    std::exception_ptr failure;
    try
    {
        const auto streak = _streaksService->LocalUserStreak();
        // No streak, no current one or no break time means there is nothing to warn of, so the
        // notifier goes off without the broken-streak warning.
        if (!streak || !streak->CurrentStreak || !streak->CurrentStreak->WillBeBrokenAt)
        {
            Disable();
            co_return;
        }
        // A streak already timed out when the run starts is also just switched off; `ShowBroken`
        // is for one that runs out later in the run.
        if (_streaksService->CurrentStreakTimedOut())
        {
            Disable();
            co_return;
        }
        if (View->InputDetected())
        {
            const auto timeLeft = _streaksService->CurrentStreakTimeLeft();
            // With 10 hours left and a delay of 4, the wait is 6 hours. With 3 hours left it is
            // -1, so the wait is skipped and the countdown starts at once.
            const Platform::TimeSpan wait = timeLeft.value_or(Platform::TimeSpan::Zero()) - View->NotificationDelay();
            if (timeLeft && wait.TotalSeconds() > 0)
            {
                // Hides a warning that an earlier run may have left showing, for as long as the
                // wait lasts.
                Disable();
                co_await Run(Platform::Delay(wait, Platform::DelayType::Scaled, cancellation));
            }
        }
        // The wait counts frame time, which stands still while the game is in the background: the
        // streak may have broken meanwhile. No time left is the end of the countdown.
        const auto timeLeft = _streaksService->CurrentStreakTimeLeft();
        if (timeLeft && timeLeft->Ticks() > 0)
        {
            Activate();
            co_await Run(View->RunTimer(*timeLeft, cancellation));
        }
        // Reached after a full countdown, or directly when no time was left; a cancelled or failed
        // wait jumps to the handler instead and shows no broken streak.
        Disable();
        View->ShowBroken();
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // A cancelled run leaves the badge and view alone: the run replacing it sets both, and after
    // the presenter's end they must not be touched.
    if (Platform::IsCancellation(failure))
    {
        _logger->Log(Platform::LogType::Log, LogTag, "RescheduleNotifier timer successfully canceled");
        co_return;
    }
    ::Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), LogTag, failure,
                                                             "Unexpected error occurred during notifier reschedule");
    // The failure may surface after the end, when the view can no longer be relied on.
    if (!HasEnded())
        Disable();
    // Thrown on so that the task ends as failed and not as completed.
    std::rethrow_exception(failure);
}

void StreaksNotifierPresenter::Activate()
{
    _bottomMenuService->SetNotification(NotificationModel{true, Api::Navigation::NavigationState::Streak});
    View->ActivateNotification();
}

void StreaksNotifierPresenter::Disable()
{
    _bottomMenuService->SetNotification(NotificationModel{false, Api::Navigation::NavigationState::Streak});
    View->DeactivateNotification();
}

void StreaksNotifierPresenter::UpdateFormat()
{
    View->UpdateTimerFormatLocalization(_localization->GetLocalization(FormatKey));
}

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
