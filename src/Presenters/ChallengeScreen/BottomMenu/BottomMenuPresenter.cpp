/*
 * Connects the menu's view to three services: badges come from the menu service, the highlighted
 * state from the navigation service, and the enabled buttons from the tutorial. A start subscribes
 * first, then draws the model, the current state and the badges, and last decides which buttons
 * respond. All subscriptions live in `_listeners`, which each start and each destroy empties.
 */
#include "Presenters/ChallengeScreen/BottomMenu/BottomMenuPresenter.h"

#include "Platform/Core/Logger.h"

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
{

using Api::Navigation::NavigationState;
using Api::Navigation::NavigationStateChange;
using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

BottomMenuPresenter::BottomMenuPresenter(
    IBottomMenuView* view, std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> bottomMenuService,
    std::shared_ptr<Api::Navigation::INavigationService> navigationService,
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    : BasePresenter(view), _bottomMenuService(std::move(bottomMenuService)),
      _navigationService(std::move(navigationService)), _tutorialService(std::move(tutorialService))
{
}

void BottomMenuPresenter::OnStart()
{
    // Drops what an earlier start left, so a restarted menu does not handle each event twice.
    _listeners.Clear();
    _bottomMenuService->NotificationChanged()
        .Subscribe([this](const Platform::Unit&) { ApplyNotifications(); })
        .AddTo(_listeners);
    _navigationService->StateChanged()
        .Subscribe([this](const NavigationStateChange& change) { View->UpdateState(change); })
        .AddTo(_listeners);
    _listeners.Add(View->OnItemClicked([this](NavigationState state) { _navigationService->ExecuteStateChange(state); }));

    // A missing model is only warned about; the start goes on and the view receives the null
    // model.
    if (!_bottomMenuService->Model())
        Platform::DefaultLogger().LogWarning("BottomMenuPresenter", "The bottom menu has no model yet: no buttons");
    View->UpdateModel(_bottomMenuService->Model());
    View->InitInState(_navigationService->CurrentState());
    ApplyNotifications();
    // Everything is disabled first, so the calls below only ever have to add buttons.
    View->DisableAllInteractiveButtons();
    // Outside the tutorial the buttons of its final step are enabled at once and no step is
    // listened for.
    if (!_tutorialService->Available())
    {
        View->EnableInteractiveButtons(_tutorialButtonService.GetNavigationStepsBy(Step::TutorialComplete));
        return;
    }
    // In the tutorial the buttons stay disabled until a step completes; each step then enables its
    // own and leaves earlier ones on.
    _tutorialService->OnStepComplete()
        .Subscribe([this](const Step& step)
                   { View->EnableInteractiveButtons(_tutorialButtonService.GetNavigationStepsBy(step)); })
        .AddTo(_listeners);
}

void BottomMenuPresenter::OnDestroy()
{
    _listeners.Clear();
}

// Passes every saved notification to the view again, at start and after any change, without
// working out which one changed.
void BottomMenuPresenter::ApplyNotifications()
{
    for (const auto& [state, notification] : _bottomMenuService->SavedNotifications())
        View->SetNotification(notification);
}

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
