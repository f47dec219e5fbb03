/*
 * Switches the season-pass notifier on from rewards updates and the start check, and off from the
 * open flag or a tap. `_isOpen` mirrors the last value of that flag and is what `Check` tests.
 */
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/StarPassRewardsNotifierPresenter.h"

#include <utility>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

StarPassRewardsNotifierPresenter::StarPassRewardsNotifierPresenter(
    IStarPassRewardsNotifierView* view, std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> starPassService,
    std::shared_ptr<ApplicationLayer::StarPass::IStarPassViewService> starPassViewService,
    std::shared_ptr<Api::Navigation::INavigationService> navigationService)
    : BasePresenter(view), _starPassService(std::move(starPassService)),
      _starPassViewService(std::move(starPassViewService)), _navigationService(std::move(navigationService))
{
}

void StarPassRewardsNotifierPresenter::OnStart()
{
    // Both end with the presenter, which ends before its view.
    _starPassService->RewardsUpdated().Subscribe([this](const Platform::Unit&) { Check(); }).AddTo(*this);
    // Subscribed before the start check: the flag's current value sets `_isOpen` for it, and
    // coming later would switch off what the check had just activated.
    _starPassViewService->IsOpen()
        .Subscribe(
            [this](bool isOpen)
            {
                _isOpen = isOpen;
                View->DeactivateNotification();
            })
        .AddTo(*this);
    if (!_starPassViewService->UserWasNotifiedAboutRewards())
    {
        Check();
        // Set even when the check found no rewards, so a presenter made later skips its start
        // check too.
        _starPassViewService->SetUserWasNotifiedAboutRewards(true);
    }
}

// Can only activate; it leaves the notifier as it is when there is nothing to claim or the season
// pass is open.
void StarPassRewardsNotifierPresenter::Check()
{
    if (_starPassService->HasUnclaimedRewards() && !_isOpen)
        View->ActivateNotification();
}

void StarPassRewardsNotifierPresenter::OnClick()
{
    _navigationService->ExecuteStateChange(Api::Navigation::NavigationState::StarPass);
    View->DeactivateNotification();
}

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
