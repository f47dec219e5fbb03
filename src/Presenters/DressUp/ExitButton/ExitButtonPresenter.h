/*
 * Drives the dress-up screen's exit button. OnStart reads the selected challenge and the tutorial
 * state once and sets the caption and visibility from them; nothing is subscribed to, so a later
 * change in either does not reach the button from here. A tap goes through Exit straight to the
 * router.
 */
#pragma once

#include "Api/Routing/IRouter.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::DressUp::ExitButton
{

// The exit button of the dress-up screen: its caption, and whether it is there.
class IExitButtonView
{
public:
    virtual ~IExitButtonView() = default;

    virtual void SetLabel(const std::string& text) = 0;
    // Called once, from OnStart, with the opposite of the tutorial service's Available().
    virtual void SetActive(bool active) = 0;
};

// The exit: bears the selected challenge's name, is hidden during the tutorial, and returns to
// the challenge's full description.
class ExitButtonPresenter final : public ::Framework::Core::Presenters::BasePresenter<IExitButtonView>
{
public:
    using Inject = Platform::DI::Constructor<IExitButtonView*, std::shared_ptr<ApplicationLayer::Routing::IRouter>,
                                             std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService>>;
    ExitButtonPresenter(IExitButtonView* view, std::shared_ptr<ApplicationLayer::Routing::IRouter> router,
                        std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                        std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
        : BasePresenter(view), _router(std::move(router)), _selectedChallenge(std::move(selectedChallenge)),
          _tutorialService(std::move(tutorialService))
    {
    }

    void OnStart() override
    {
        const auto challenge = _selectedChallenge->SelectedChallenge();
        // With no challenge selected the caption is set to an empty text, so no earlier caption
        // stays in the view.
        View->SetLabel(challenge ? challenge->Name.Get() : std::string());
        // Decided independently of the challenge: the button can be active with an empty caption.
        View->SetActive(!_tutorialService->Available());
    }
    void OnDestroy() override {}

    // Only navigates: no filter, look or selection is changed here, and the button's visibility is
    // not tested again.
    void Exit() { _router->ExitToDescription(); }

private:
    std::shared_ptr<ApplicationLayer::Routing::IRouter> _router;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
};

} // namespace Drapo::PresentationLayer::DressUp::ExitButton
