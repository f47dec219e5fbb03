/*
 * Carries out the switches between the home screen and the voting, season-pass, profile, streak
 * and social screens. Opening a scene starts a detached chain that works on its own copies of the
 * services, and the canvas and navigation state change after the load has succeeded. Closing a
 * scene goes the other way: the canvas comes back and Home is confirmed before the unload runs
 * behind the loader. Exceptions are kept in a `failure` variable and handled after the catch
 * block, because C++ does not allow co_await inside a handler.
 */
#include "Views/ChallengeScreen/BottomMenu/NavigationCommands/NavigationCommands.h"

#include "Views/Social/SocialDialog.h"

#include "Api/Analytics/GameEventPlaces.h"
#include "Api/Rewards/StreaksDialogModel.h"
#include "Framework/Logger/LoggerExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Services/Commands/DelayCommand.h"
#include "Services/Scenes/LoadSceneAdditiveCommand.h"
#include "Services/Scenes/UnloadSceneCommand.h"
#include "Services/StarPass/LoadStarPassDataCommand.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"

#include <exception>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::NavigationCommands
{

namespace
{

using ::Framework::Core::Commands::CommandExecutor;
using ApplicationLayer::Routing::IScreenDialogs;
using ApplicationLayer::Scenes::TypedScene;
using Api::Navigation::NavigationState;

// Does nothing without a service or a scroller. The scroll is started and not waited for, so
// commands end before the list has arrived.
void ScrollToTop(const ScrollServicePtr& scrollService)
{
    if (!scrollService)
        return;
    if (auto* scroller = scrollService->ChallengeScroller())
        scroller->ScrollToTop().Forget();
}

// Accepts null, so callers can pass the result of a Ref's Get or of the canvas service untested.
void SetCanvasActive(Platform::Engine::Canvas* canvas, bool active)
{
    if (canvas != nullptr)
        canvas->GetGameObject().SetActive(active);
}

// The waiting loader over the scene's unload (started right after the loader's show, without
// waiting for it), then 0.4 s more, then the loader hidden: also when a step fails, whose failure
// is then passed on.
Platform::Task<> UnloadBehindTheLoader(std::shared_ptr<CommandExecutor> executor,
                                       std::shared_ptr<IScreenDialogs> screenDialogs, TypedScene scene)
{
    std::exception_ptr failure;
    try
    {
        Platform::Task<> shown = screenDialogs->ShowWaitingLoader();
        auto unloaded = executor->Execute<ApplicationLayer::Scenes::UnloadSceneCommand>(scene);
        // Both tasks are already running here, so the two waits overlap. With the show done after
        // 0.2 s and the unload after 1.0 s, the delay starts at 1.0 s and the loader's hide at
        // about 1.4 s.
        co_await shown;
        co_await unloaded;
        auto delayed = executor->Execute(std::make_shared<ApplicationLayer::Commands::DelayCommand>(0.4f));
        co_await delayed;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // A cancelled wait means the game is ending: the dialogs may be gone with their container.
    if (failure && Platform::IsCancellation(failure))
        std::rethrow_exception(failure);
    // Reached after success and after an ordinary failure alike, so the loader does not stay over
    // the screen; the failure is passed on once the hide has finished.
    Platform::Task<> hidden = screenDialogs->HideWaitingLoader();
    co_await hidden;
    if (failure)
        std::rethrow_exception(failure);
}

// The end of the voting scene's load: the notice, the held canvas off, Voting confirmed. A failed
// load ends here, with state and canvas as they were.
Platform::Task<> AfterVotingLoad(Platform::Rx::Observable<Platform::Unit> loaded, Platform::Engine::Ref<Platform::Engine::Canvas> canvas,
                                 std::shared_ptr<ApplicationLayer::Voting::IVotingEventSender> votingEventSender,
                                 std::shared_ptr<Api::Navigation::INavigationService> navigationService)
{
    co_await loaded;
    votingEventSender->InvokeVoteOpen();
    // The canvas is looked up after the load, not before, because it may have gone in the
    // meantime; a null one is skipped.
    SetCanvasActive(canvas.Get(), false);
    navigationService->ConfirmChange(NavigationState::Voting);
}

// The season pass's chain: the loader, the scene, the data, the loader hidden; then the end of
// the switch. A failing link is logged and takes the loader away; nothing else changes.
Platform::Task<> OpenStarPass(std::shared_ptr<ApplicationLayer::Scenes::LoadSceneAdditiveCommand> load,
                              Platform::Engine::Ref<Platform::Engine::Canvas> canvas,
                              std::shared_ptr<CommandExecutor> executor, std::shared_ptr<IScreenDialogs> screenDialogs,
                              std::shared_ptr<ApplicationLayer::CurrencyView::ICurrencyViewService> currencyViewService,
                              std::shared_ptr<Api::Navigation::INavigationService> navigationService,
                              std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> bottomMenuService,
                              std::shared_ptr<Platform::ILogger> logger, const char* failureText)
{
    std::exception_ptr failure;
    try
    {
        Platform::Task<> shown = screenDialogs->ShowWaitingLoader();
        // Waited for before the load starts, unlike in UnloadBehindTheLoader, where the work
        // overlaps the loader's show.
        co_await shown;
        auto loaded = load->Execute(Platform::Unit{});
        co_await loaded;
        // The data is fetched once the scene is in and while the loader still covers it.
        auto data = executor->Execute(std::make_shared<ApplicationLayer::StarPass::LoadStarPassDataCommand>());
        co_await data;
        Platform::Task<> hidden = screenDialogs->HideWaitingLoader();
        co_await hidden;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // A cancellation is passed on before the log and the loader's hide, for the reason given in
    // UnloadBehindTheLoader.
    if (failure && Platform::IsCancellation(failure))
        std::rethrow_exception(failure);
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, failureText);
        // Also runs when the hide inside the try was the step that failed, so a hide can be
        // requested twice.
        Platform::Task<> hidden = screenDialogs->HideWaitingLoader();
        co_await hidden;
        // The failure ends here: the task completes normally and the lines below, which make the
        // switch visible, are skipped.
        co_return;
    }
    SetCanvasActive(canvas.Get(), false);
    navigationService->ConfirmChange(NavigationState::StarPass);
    // The false switches the notification off for the StarPass entry.
    bottomMenuService->SetNotification({false, NavigationState::StarPass});
    currencyViewService->StateUpdate(ApplicationLayer::CurrencyView::CurrencyViewState::Hide);
}

} // namespace

void ToHomeCommand::ExecuteInternal()
{
    _navigationService->ConfirmChange(NavigationState::Home);
    ScrollToTop(_scrollService);
}

void ToVotingCommand::ExecuteInternal()
{
    Platform::Engine::Ref<Platform::Engine::Canvas> canvas(_canvasService->ChallengesCanvas());
    // Tracked before the load, so the click counts even when the scene fails to load.
    _gameEventsService->TrackOpenVotingMainClick();
    auto load = _container->Instantiate<ApplicationLayer::Scenes::LoadSceneAdditiveCommand>(TypedScene::Voting);
    // The chain receives shared pointers and a Ref, not `this`, because the command returns while
    // the load is still running.
    AfterVotingLoad(load->Execute(Platform::Unit{}), canvas, _votingEventSender, _navigationService).Forget();
}

Platform::Task<> CloseVotingCommand::ExecuteInternal()
{
    // Comes before the submission, so the home canvas is on even when submitting the votes fails.
    SetCanvasActive(_canvasService->ChallengesCanvas(), true);
    // Votes are sent for a finished batch that has pairs: leaving halfway, or finishing with 0
    // pairs, goes straight on to the tracking.
    if (_votingService->VotingFinished() && _votingService->PairsCount() != 0)
    {
        // A failed submission ends the command here: the scene stays and so does the state.
        auto submitted = _votingService->SubmitVoting();
        co_await submitted;
    }
    _gameEventsService->TrackCloseVotingClick(_votingService->CurrentIndex());
    // Confirmed before the unload, so the state is Home even if the unload fails. Such a failure
    // leaves the command at the wait below, and the list is not scrolled.
    _navigationService->ConfirmChange(NavigationState::Home);
    Platform::Task<> unloaded = UnloadBehindTheLoader(_commandExecutor, _screenDialogs, TypedScene::Voting);
    co_await unloaded;
    ScrollToTop(_scrollService);
}

void ToStarPassCommand::ExecuteInternal()
{
    Platform::Engine::Ref<Platform::Engine::Canvas> canvas(_canvasService->ChallengesCanvas());
    // Done before the chain starts, and so before its loader is shown.
    _dialoguesSystem->HideAll();
    auto load = _container->Instantiate<ApplicationLayer::Scenes::LoadSceneAdditiveCommand>(TypedScene::StarPass);
    // The load command is moved into the chain, which keeps it alive until the chain ends; the
    // other arguments are copied from the members.
    OpenStarPass(std::move(load), canvas, _commandExecutor, _screenDialogs, _currencyViewService, _navigationService,
                 _bottomMenuService, _logger, FailureText)
        .Forget();
}

Platform::Task<> CloseStarPassCommand::ExecuteInternal()
{
    // The canvas and the state are switched first, so both already stand at home if the unload
    // fails.
    SetCanvasActive(_canvasService->ChallengesCanvas(), true);
    _navigationService->ConfirmChange(NavigationState::Home);
    std::exception_ptr failure;
    try
    {
        Platform::Task<> unloaded = UnloadBehindTheLoader(_commandExecutor, _screenDialogs, TypedScene::StarPass);
        co_await unloaded;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // The failure is logged and not passed on, so the caller sees a normal end. The loader's hide
    // was already attempted in UnloadBehindTheLoader, unless the wait was cancelled; the currency
    // bar and the scroll position stay as they were.
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), failure, FailureText);
        co_return;
    }
    _currencyViewService->StateUpdate(ApplicationLayer::CurrencyView::CurrencyViewState::Full);
    ScrollToTop(_scrollService);
}

void ToProfileCommand::ExecuteInternal()
{
    _gameEventsService->TrackOpenProfile(ApplicationLayer::Analytics::ProfileEnterFrom::bottom_menu);
    const auto profile = _userData->Profile();
    // Without a loaded profile the router is given the id 0.
    _profileRouter->GoToProfile(profile ? profile->ProfileId() : 0);
}

void CloseProfileCommand::ExecuteInternal(bool showHistory)
{
    _profileRouter->CloseProfileScreen(showHistory);
    ScrollToTop(_scrollService);
}

Platform::Task<> OpenStreaksCommand::ExecuteInternal()
{
    std::exception_ptr failure;
    try
    {
        // Inside the try, so a failure in tracking is logged and passed on like one in the dialog.
        // The click is tracked before the dialog is shown, whether or not that succeeds.
        _gameEventsService->TrackStreakButtonClick();
        Api::Rewards::StreaksDialogModel model;
        model.StreakOpenPlace = Api::Rewards::StreakOpenPlace::MainScreen;
        Platform::Task<> shown =
            _dialoguesSystem->Show<ChallengeScreen::Streaks::Dialogs::StreaksFlowDialog>(std::move(model));
        co_await shown;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(_logger.get(), failure, FailureText);
        // Passed on after logging, so a waiting caller also learns of it;
        // StreakNotifierView::RunClick, for one, handles a failure of this command.
        std::rethrow_exception(failure);
    }
}

Platform::Task<> OpenSocialCommand::ExecuteInternal()
{
    // The copies live in the coroutine's own frame, so the dialog system and the logger stay valid
    // across the wait without going through `this`.
    auto dialoguesSystem = _dialoguesSystem;
    auto logger = _logger;
    std::exception_ptr failure;
    try
    {
        Platform::Task<> shown = dialoguesSystem->Show<Social::SocialDialog>();
        co_await shown;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
    {
        ::Framework::Logger::LoggerExtensions::LogErrorException(logger.get(), failure, FailureText);
        std::rethrow_exception(failure);
    }
}

Platform::Task<> CloseSocialCommand::ExecuteInternal()
{
    // Not a coroutine: the caller gets the dialog system's own task, and a failed hide reaches it
    // without being logged here.
    return _dialoguesSystem->Hide<Social::SocialDialog>();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::NavigationCommands
