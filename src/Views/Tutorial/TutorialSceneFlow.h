#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/Tutorial/TutorialPanels.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Tutorial
{

// The home screen of a player in the tutorial: which panel shows follows the steps passed, and
// the panels move on as steps complete.
//
//   passed at creation                 shown                      next
//   TutorialSubmitLook                 results                    TutorialRewardsShow: the challenges
//                                                                 scene replaces this one
//   GameConceptShow                    the challenge's card (or   TutorialSubmitLook: results, once the
//                                      the challenge opens)       submit dialog has closed
//   TutorialRewardsShow alone          as made                    none
//   none                               the concept (or, switched  GameConceptShow: the challenge's card
//                                      off, it passes at once)
//
// The panels the state does not show are switched off before any step completes, so with the
// concept panel switched off the challenge's card is always the panel left showing. A step's
// handling runs as a started task; a failure in it goes to the unobserved-failure handler and the
// panels stay as they are.
class TutorialSceneFlow final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<TutorialGameConceptShowPanel> conceptShowPanel;
    Platform::Engine::Ref<TutorialChallengePanel> tutorialChallengePanel;
    Platform::Engine::Ref<TutorialResultsPanel> tutorialResultsPanel;

    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                   std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                   Platform::DI::DiContainer& container);
    using InjectMethod = Platform::DI::Method<&TutorialSceneFlow::Construct>;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

    static Platform::Task<> OnStepComplete(Platform::Engine::Ref<TutorialSceneFlow> self, Step step);
    void ShowChallengeOrOpenIt();
    ChallengePtr TutorialChallenge();

    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEventsService;
    Platform::DI::DiContainer* _container = nullptr;
    Platform::Rx::Disposable _stepCompleted;
    ChallengePtr _tutorialChallenge;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial
