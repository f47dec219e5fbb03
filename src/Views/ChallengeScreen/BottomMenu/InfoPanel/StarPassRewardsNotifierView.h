/*
 * Joins two roles in one object: the base notifier that the panel initializes, shows and hides,
 * and the view interface that the presenter switches on and off.
 */
#pragma once

#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/StarPassRewardsNotifierPresenter.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/BaseNotifierView.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

// Season-pass rewards to claim; a tap opens the season pass.
class StarPassRewardsNotifierView : public BaseNotifierView,
                                    public Presenters::ChallengeScreen::BottomMenu::InfoPanel::IStarPassRewardsNotifierView
{
public:
    // Ends the presenter as OnDestroy does, for a view destroyed without that call.
    ~StarPassRewardsNotifierView() override;

    void Initialize() override;
    void ClickAction() override;
    // The qualified name selects the base's version; an unqualified call would call this override
    // again without end.
    void ActivateNotification() override { BaseNotifierView::ActivateNotification(); }
    void DeactivateNotification() override { BaseNotifierView::DeactivateNotification(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Presenters::ChallengeScreen::BottomMenu::InfoPanel::StarPassRewardsNotifierPresenter>
        _starPassRewardsNotifierPresenter;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
