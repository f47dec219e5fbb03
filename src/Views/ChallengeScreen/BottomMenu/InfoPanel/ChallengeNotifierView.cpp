/*
 * Decides when the results notifier wants to be seen and what a tap on it does. The count from the
 * presenter and the zone from the scroller meet in UpdateNotifierCount, which switches the base
 * class's active state; the last count is stored so that a zone change can repeat the decision. A
 * tap scrolls the list, or, once a tutorial response is set, runs the results command as a guarded
 * coroutine.
 */
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/ChallengeNotifierView.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/TaskObservable.h"
#include "Views/ChallengeResult/OpenResultsCommand.h"

#include <exception>
#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

using Platform::Engine::Ref;

namespace
{

// Turns a task with a Unit result into one without. `flow` is taken by value so that it lives in
// the coroutine until it ends; its exception passes on to the awaiter.
Platform::Task<> Awaited(Platform::Task<Platform::Unit> flow)
{
    co_await flow;
}

} // namespace
using Presenters::ChallengeScreen::BottomMenu::InfoPanel::ChallengeNotifierPresenter;
using Presenters::ChallengeScreen::BottomMenu::InfoPanel::IChallengeNotifierView;
using ::Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::ScrollZones;

ChallengeNotifierView::~ChallengeNotifierView()
{
    // Repeats the teardown of OnDestroy for a notifier that was never switched on and so got no
    // destroy hook.
    _zoneListener.Dispose();
    EndPresenter(_challengeNotifierPresenter);
}

void ChallengeNotifierView::Construct(std::shared_ptr<ScrollService> scrollService,
                                      std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor)
{
    _scrollService = std::move(scrollService);
    _commandExecutor = std::move(commandExecutor);
}

void ChallengeNotifierView::Initialize()
{
    if (_challengeNotifierPresenter || !PresenterBuilder)
        return;
    // Listened to from here rather than from the view's start: a hidden notifier never starts,
    // and it must come back when the player leaves the results zone.
    if (auto* scroller = _scrollService ? _scrollService->ChallengeScroller() : nullptr)
        // Ends in OnDestroy or the destructor: `this` is alive whenever it runs.
        _zoneListener =
            scroller->ScrollZoneChanged().Subscribe([this](ScrollZones) { UpdateNotifierCount(_challengesCount); });
    // Until the presenter sends a count, a zone change works with 0 and finds nothing to
    // deactivate.
    _challengeNotifierPresenter = PresenterBuilder->Build<ChallengeNotifierPresenter, IChallengeNotifierView>(this);
    _challengeNotifierPresenter->OnStart();
}

void ChallengeNotifierView::OnDestroy()
{
    _zoneListener.Dispose();
    EndPresenter(_challengeNotifierPresenter);
    BaseNotifierView::OnDestroy();
}

void ChallengeNotifierView::UpdateNotifierCount(int count)
{
    _challengesCount = count;
    auto* scroller = _scrollService ? _scrollService->ChallengeScroller() : nullptr;
    // With 3 results inside the results zone the notifier is off; on leaving it the listener
    // passes the stored 3 again and it comes on. Without a scroller the count alone decides.
    if (count > 0 && (scroller == nullptr || scroller->CurrentZone() != ScrollZones::ResultsZone))
    {
        ActivateNotification();
        // Set even when the notifier was already active, so a change from 3 to 5 reaches the
        // label.
        if (auto* label = rewardNumber.Get())
            label->SetText(std::to_string(count));
        return;
    }
    DeactivateNotification();
}

void ChallengeNotifierView::ClickAction()
{
    BaseNotifierView::ClickAction();
    if (!_tutorialResponse)
    {
        auto* scroller = _scrollService ? _scrollService->ChallengeScroller() : nullptr;
        auto* target = scrollTarget.Get();
        // A tap during a running scroll is dropped, not queued.
        if (scroller == nullptr || scroller->Busy() || target == nullptr)
            return;
        const auto position = target->Position();
        scroller->ScrollToPoint({position.x, position.y}, {0.0f, -scrollOffset}).Forget();
        return;
    }
    if (_waitingForDialog)
        return;
    // Set before the flow starts: one that finished at once would otherwise clear the flag first,
    // and setting it afterwards would block later taps.
    _waitingForDialog = true;
    RunTutorialResults(Ref<ChallengeNotifierView>(*this), _tutorialResponse).Forget();
}

Platform::Task<> ChallengeNotifierView::OpenResults(ResponsePtr response)
{
    return Awaited(Platform::Rx::ToTask(_commandExecutor->Execute<ChallengeResult::OpenResultsCommand>(std::move(response))));
}

Platform::Task<> ChallengeNotifierView::RunTutorialResults(Ref<ChallengeNotifierView> self, ResponsePtr response)
{
    // Held until the flag is cleared, then rethrown, so the caller's task still fails. The view
    // may be destroyed during the wait, hence the check of `self`.
    std::exception_ptr failure;
    try
    {
        Platform::Task<> flow = self->OpenResults(std::move(response));
        co_await flow;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    // Cleared however the flow ended, so that a failed flow does not leave later taps ignored.
    if (self)
        self->_waitingForDialog = false;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
