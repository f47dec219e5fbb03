/*
 * Ties the notifier to its presenter: Initialize builds and starts it, a tap reaches it before the
 * base's click handling, and OnDestroy or the destructor ends it.
 */
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/StarPassRewardsNotifierView.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

using Presenters::ChallengeScreen::BottomMenu::InfoPanel::IStarPassRewardsNotifierView;
using Presenters::ChallengeScreen::BottomMenu::InfoPanel::StarPassRewardsNotifierPresenter;

StarPassRewardsNotifierView::~StarPassRewardsNotifierView()
{
    EndPresenter(_starPassRewardsNotifierPresenter);
}

void StarPassRewardsNotifierView::Initialize()
{
    // Does nothing when a presenter was already built; without a builder none is made, which
    // ClickAction allows for.
    if (_starPassRewardsNotifierPresenter || !PresenterBuilder)
        return;
    _starPassRewardsNotifierPresenter =
        PresenterBuilder->Build<StarPassRewardsNotifierPresenter, IStarPassRewardsNotifierView>(this);
    _starPassRewardsNotifierPresenter->OnStart();
}

void StarPassRewardsNotifierView::ClickAction()
{
    if (_starPassRewardsNotifierPresenter)
        _starPassRewardsNotifierPresenter->OnClick();
    BaseNotifierView::ClickAction();
}

void StarPassRewardsNotifierView::OnDestroy()
{
    // The presenter was built on a pointer to this view, so it ends before the base's teardown.
    EndPresenter(_starPassRewardsNotifierPresenter);
    BaseNotifierView::OnDestroy();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
