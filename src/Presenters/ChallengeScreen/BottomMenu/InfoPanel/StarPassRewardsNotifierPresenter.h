#pragma once

#include "Api/Navigation/INavigationService.h"
#include "Api/StarPass/IStarPassService.h"
#include "Api/StarPass/IStarPassViewService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/NotifierViews.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
{

// Points at season-pass rewards waiting to be claimed. The start check runs once per run (the
// season-pass view service keeps the flag); afterwards only a rewards update activates it, and
// only while the season pass is closed. Every value of the season pass's open flag, the current
// one at the start included, deactivates it. Main thread only.
class StarPassRewardsNotifierPresenter final
    : public ::Framework::Core::Presenters::BasePresenter<IStarPassRewardsNotifierView>
{
public:
    using Inject = Platform::DI::Constructor<IStarPassRewardsNotifierView*, std::shared_ptr<ApplicationLayer::StarPass::IStarPassService>,
                                             std::shared_ptr<ApplicationLayer::StarPass::IStarPassViewService>,
                                             std::shared_ptr<Api::Navigation::INavigationService>>;

    StarPassRewardsNotifierPresenter(IStarPassRewardsNotifierView* view,
                                     std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> starPassService,
                                     std::shared_ptr<ApplicationLayer::StarPass::IStarPassViewService> starPassViewService,
                                     std::shared_ptr<Api::Navigation::INavigationService> navigationService);

    void OnStart() override;
    void OnDestroy() override {}

    // The tap: the season pass requested, the notifier off.
    void OnClick();

private:
    void Check();

    std::shared_ptr<ApplicationLayer::StarPass::IStarPassService> _starPassService;
    std::shared_ptr<ApplicationLayer::StarPass::IStarPassViewService> _starPassViewService;
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
    bool _isOpen = false;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::InfoPanel
