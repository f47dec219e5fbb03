/*
 * Polls the back key once per Tick and sends a press through a chain of dialog, scene and quit,
 * stopping at the first step that reports it used the press. The tutorial flow differs in when it
 * may hide a dialog. The time of the last toast is the one value kept here between presses.
 * Construct has to run before the first Tick, which uses the injected services directly.
 */
#include "Services/Routing/BackBehaviourService.h"

#include "Api/Scenes/TypedScene.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/SceneManager.h"

#include <array>

namespace Drapo::ApplicationLayer::Routing
{

namespace
{

using Scenes::TypedScene;

// The screens the back key closes, in the order they are tried.
constexpr std::array<TypedScene, 4> ClosableScenes = {TypedScene::DressUp, TypedScene::Voting,
                                                      TypedScene::Profile, TypedScene::StarPass};

// Root stands for "none of the closable scenes is loaded". With Voting and Profile both loaded
// this returns Voting, and Profile gets its turn once Voting is unloaded.
TypedScene ShownScene()
{
    const Platform::Engine::SceneManager& scenes = Platform::Engine::Engine::Require().Scenes();
    for (TypedScene scene : ClosableScenes)
    {
        if (scenes.IsLoaded(Scenes::TypedSceneName(scene)))
            return scene;
    }
    return TypedScene::Root;
}

} // namespace

void BackBehaviourService::Construct(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                     std::shared_ptr<IRouter> router,
                                     std::shared_ptr<IProfileRouter> profileRouter,
                                     std::shared_ptr<Api::Popups::INativePopup> nativePopup,
                                     std::shared_ptr<Api::Localization::ILocalization> localization,
                                     std::shared_ptr<Tutorial::ITutorialService> tutorialService,
                                     std::shared_ptr<Platform::ILogger> logger)
{
    _dialoguesSystem = std::move(dialoguesSystem);
    _router = std::move(router);
    _profileRouter = std::move(profileRouter);
    _nativePopup = std::move(nativePopup);
    _localization = std::move(localization);
    _tutorialService = std::move(tutorialService);
    _logger = std::move(logger);
}

void BackBehaviourService::Tick()
{
    if (!Platform::Engine::Input::BackKeyDown())
        return;
    _logger->Log(LogTag, "Back Pressed");
    if (_tutorialService->Available())
        TutorialFlow();
    else
        CommonFlow();
}

void BackBehaviourService::CommonFlow()
{
    if (DialogueClose())
        return;
    if (!ActiveSceneClose())
        TryGameClose();
}

void BackBehaviourService::TutorialFlow()
{
    // NOTE: the panel switch is read first, so while it is off no dialog is hidden at all.
    if (_tutorialService->IsTutorialChallengePanelEnabled() && DialogueClose())
        return;
    if (!ActiveSceneClose())
        TryGameClose();
}

bool BackBehaviourService::DialogueClose()
{
    return _dialoguesSystem->HideLast();
}

bool BackBehaviourService::ActiveSceneClose()
{
    const TypedScene scene = ShownScene();
    // Logged before the switch, so the line also appears with Root's name when no scene gets
    // closed.
    _logger->Log(LogTag, "Closing Scene: " + Scenes::TypedSceneName(scene));
    switch (scene)
    {
    case TypedScene::DressUp:
        // The tutorial with its panel on heads for the menu; that task is not awaited, because
        // Tick is a plain function that cannot wait for it.
        if (!_tutorialService->Available())
            _router->ExitToDescription();
        else if (_tutorialService->IsTutorialChallengePanelEnabled())
            _router->ExitToMenu().Forget();
        else
            TryGameClose();
        // True even if TryGameClose only showed the toast. Returning false would make the calling
        // flow run TryGameClose again within the same press, and that second run would find the
        // quit just armed and close the game.
        return true;
    case TypedScene::Voting:
        _router->CloseVotingScreen();
        return true;
    case TypedScene::Profile:
        _profileRouter->CloseProfileScreen(true);
        return true;
    case TypedScene::StarPass:
        _router->CloseStarPassScreen();
        return true;
    default:
        return false;
    }
}

bool BackBehaviourService::TryGameClose()
{
    _logger->Log(LogTag, "Trying to close game...");
    const float now = EngineTime();
    // The comparison is strict: after a toast at 10.0 a press at 11.9 quits, while one at 12.0
    // shows a new toast and restarts the interval from 12.0.
    if (now - _exitClickTime < ExitInterval)
    {
        _logger->Log(LogTag, "Closing Game...");
        Platform::Engine::Application::Quit();
        return true;
    }
    _exitClickTime = now;
    _nativePopup->ShowToast(_localization->GetLocalization("Common/BackToExit"), false);
    return false;
}

float BackBehaviourService::EngineTime()
{
    // Both ends of the exit interval are read from this clock, so _exitClickTime must not be set
    // from another time source.
    return static_cast<float>(Platform::Engine::Engine::Require().Driver().Time().TotalSeconds());
}

} // namespace Drapo::ApplicationLayer::Routing
