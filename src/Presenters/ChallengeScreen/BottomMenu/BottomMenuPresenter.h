#pragma once

#include "Api/Navigation/IBottomMenuService.h"
#include "Api/Navigation/INavigationService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Presenters/ChallengeScreen/BottomMenu/IBottomMenuView.h"
#include "Presenters/ChallengeScreen/BottomMenu/TutorialBottomButtonsContainerService.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
{

// The bottom menu's logic: the buttons of the service's model, the highlight of the confirmed
// state, the badges, and the buttons the onboarding has enabled (all greyed at the start, never
// disabled again). A tap asks the state machine for a switch. `OnStart` may run again after
// `OnDestroy` (a host that detaches and reattaches the menu): each start rebuilds everything.
// Main thread only.
class BottomMenuPresenter final : public ::Framework::Core::Presenters::BasePresenter<IBottomMenuView>
{
public:
    using Inject = Platform::DI::Constructor<IBottomMenuView*,
                                             std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService>,
                                             std::shared_ptr<Api::Navigation::INavigationService>,
                                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;

    BottomMenuPresenter(IBottomMenuView* view,
                        std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> bottomMenuService,
                        std::shared_ptr<Api::Navigation::INavigationService> navigationService,
                        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);

    void OnStart() override;
    void OnDestroy() override;

private:
    void ApplyNotifications();

    std::shared_ptr<ApplicationLayer::ChallengeScreen::BottomMenu::IBottomMenuService> _bottomMenuService;
    std::shared_ptr<Api::Navigation::INavigationService> _navigationService;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    ::Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu::TutorialBottomButtonsContainerService
        _tutorialButtonService;
    Platform::Rx::CompositeDisposable _listeners;
};

} // namespace Drapo::PresentationLayer::Presenters::ChallengeScreen::BottomMenu
