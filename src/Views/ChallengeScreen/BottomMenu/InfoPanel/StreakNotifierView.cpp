/*
 * Connects the streak notifier to its presenter, the scroll area and the streak dialog. Initialize
 * starts watching the scroll and then starts the presenter; the first input is recorded once and
 * makes the presenter reschedule. A tap runs the command that opens the dialog, with a busy flag
 * held until it ends. Construct has to supply the services before a tap, since RunClick uses the
 * command executor without a test.
 */
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/StreakNotifierView.h"

#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/ChallengeScreen/BottomMenu/NavigationCommands/NavigationCommands.h"

#include <exception>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

using Platform::Engine::Ref;
using Presenters::ChallengeScreen::BottomMenu::InfoPanel::IStreaksNotifierView;
using Presenters::ChallengeScreen::BottomMenu::InfoPanel::StreaksNotifierPresenter;

StreakNotifierView::~StreakNotifierView()
{
    // The listener's callback captures `this`, so it must not outlast the view, also when
    // OnDestroy has not run.
    _scrollListener.Dispose();
    EndPresenter(_streaksNotifierPresenter);
}

void StreakNotifierView::Construct(std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                                   std::shared_ptr<Platform::ILogger> logger,
                                   std::shared_ptr<Api::Rewards::StreakWarningCommand> warning,
                                   std::shared_ptr<Api::Rewards::IStreaksService> streaks,
                                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                                   std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags)
{
    _commandExecutor = std::move(commandExecutor);
    _logger = std::move(logger);
    _warning = std::move(warning);
    _streaks = std::move(streaks);
    _dialogs = std::move(dialogs);
    _featureFlags = std::move(featureFlags);
}

void StreakNotifierView::Initialize()
{
    // Keeps a repeated call from adding a second listener and presenter. Without a builder the
    // scroll is not watched either.
    if (_streaksNotifierPresenter || !PresenterBuilder)
        return;
    // The scroll area is watched from here, since the notifier itself may stay hidden: a move of
    // its content is the player's scroll (a change of the content's size is not).
    if (auto* scroll = scrollRect.Get(); scroll != nullptr && scroll->Content() != nullptr)
    {
        // The position that later events are compared with: from a start of (0, 0), an event that
        // finds (0, 0) is ignored, while one that finds (0, 40) counts as input.
        _contentStart = scroll->Content()->AnchoredPosition();
        // Ends in OnDestroy or the destructor: `this` is alive whenever it runs.
        _scrollListener = scroll->OnValueChanged().AddListener(
            [this](Platform::Engine::Vector2)
            {
                auto* scrolled = scrollRect.Get();
                if (scrolled != nullptr && scrolled->Content() != nullptr &&
                    scrolled->Content()->AnchoredPosition() != _contentStart)
                    DetectInput();
            });
    }
    _streaksNotifierPresenter = PresenterBuilder->Build<StreaksNotifierPresenter, IStreaksNotifierView>(this);
    _streaksNotifierPresenter->OnStart();
}

void StreakNotifierView::OnDestroy()
{
    _scrollListener.Dispose();
    EndPresenter(_streaksNotifierPresenter);
    BaseNotifierView::OnDestroy();
}

void StreakNotifierView::DetectInput()
{
    if (_inputDetected)
        return;
    // Set before the presenter is called, so InputDetected already answers true while it
    // reschedules, and a nested call returns at once.
    _inputDetected = true;
    _scrollListener.Dispose();
    // Input may come before Initialize has built the presenter; the flag then keeps it for the
    // presenter to read.
    if (_streaksNotifierPresenter)
        _streaksNotifierPresenter->RescheduleNotifier();
}

Platform::Task<> StreakNotifierView::RunTimer(Platform::TimeSpan timeLeft, Platform::CancellationToken cancellation)
{
    auto* timer = streakTimer.Get();
    // Without a timer the caller gets a finished task, so awaiting it does not wait for
    // `timeLeft`.
    if (timer == nullptr)
        return Platform::Task<>::CompletedTask();
    return timer->RunTimer(timeLeft, cancellation);
}

void StreakNotifierView::UpdateTimerFormatLocalization(const std::string& format)
{
    if (auto* timer = streakTimer.Get())
        timer->SetFormat(format);
}

void StreakNotifierView::ShowBroken()
{
    if (_warning)
        _warning->Run(_streaks, _dialogs, _featureFlags);
}

void StreakNotifierView::ClickAction()
{
    // Taps made while the dialog command runs are dropped, not queued.
    if (_busy)
        return;
    _busy = true;
    BaseNotifierView::ClickAction();
    RunClick(Ref<StreakNotifierView>(*this)).Forget();
}

Platform::Task<> StreakNotifierView::RunClick(Ref<StreakNotifierView> self)
{
    std::exception_ptr failure;
    // Copied out first, since the view may be gone by the time a failure is logged.
    auto logger = self->_logger;
    try
    {
        // Started inside the try, so that a throw from Execute itself also clears the busy flag
        // below.
        Platform::Task<Platform::Unit> opened =
            Platform::Rx::ToTask(self->_commandExecutor->Execute<NavigationCommands::OpenStreaksCommand>());
        co_await opened;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Cleared however the dialog ended, so that a failure does not leave later taps ignored.
    if (self)
        self->_busy = false;
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, ClickFailureText);
        std::rethrow_exception(failure);
    }
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
