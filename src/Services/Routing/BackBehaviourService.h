#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Popups/INativePopup.h"
#include "Api/Routing/IProfileRouter.h"
#include "Api/Routing/IRouter.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/ITickable.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::ApplicationLayer::Routing
{

// The meaning of the phone's back key, read once per frame from the container's per-frame hook:
// close the topmost dialog, else the additive screen that shows, else quit on a second press.
//
// Screens are tried in a fixed order (dress-up, voting, profile, star pass) by the engine's loaded
// scenes, not by which one opened last, so a voting screen opened over the dress-up screen is not
// the one closed first. During the tutorial a dialog is closed only while the tutorial challenge
// panel is on, and leaving the dress-up screen arms or performs the quit instead.
//
// The quit: a press that finds nothing to close quits when it comes less than 2 seconds of engine
// time after the last press that showed the "press again" toast; otherwise it shows the toast and
// arms the quit. The arming time starts at 0, so a press in the first 2 seconds of the run quits at
// once. Closing a dialog or a screen leaves it alone.
//
// Nothing is caught: the routers report their own failures. Main thread only.
class BackBehaviourService final : public Platform::DI::ITickable
{
public:
    static constexpr const char* LogTag = "BackBehaviourService";
    // Seconds within which a second press quits.
    static constexpr float ExitInterval = 2.0f;

    using Interfaces = Platform::DI::Interfaces<Platform::DI::ITickable>;

    void Construct(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<IRouter> router, std::shared_ptr<IProfileRouter> profileRouter,
                   std::shared_ptr<Api::Popups::INativePopup> nativePopup,
                   std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<Tutorial::ITutorialService> tutorialService,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&BackBehaviourService::Construct>;

    void Tick() override;

    // True when a dialog was hidden.
    bool DialogueClose();
    // True when a screen was closed, or when leaving the dress-up screen during the tutorial ran
    // the quit rule instead.
    bool ActiveSceneClose();
    // True when the application quits.
    bool TryGameClose();

private:
    void CommonFlow();
    void TutorialFlow();
    static float EngineTime();

    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<IRouter> _router;
    std::shared_ptr<IProfileRouter> _profileRouter;
    std::shared_ptr<Api::Popups::INativePopup> _nativePopup;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    float _exitClickTime = 0.0f;
    std::shared_ptr<Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Drapo::ApplicationLayer::Routing
