/*
 * Decides which tutorial panel is on screen and ends the tutorial by changing scenes. Start reads
 * the steps already completed and brings up the matching panel, so a player who comes back resumes
 * where they stopped. From then on the tutorial service's step events drive OnStepComplete, which
 * hides the panel of the finished step before showing the next. Since that coroutine can outlive
 * the flow, it holds a Ref and tests it after its waits before using the flow again.
 */
#include "Views/Tutorial/TutorialSceneFlow.h"

#include "Api/Scenes/TypedScene.h"
#include "Services/Scenes/LoadSceneAdditiveCommand.h"
#include "Services/Scenes/UnloadSceneCommand.h"
#include "Views/ChallengeScreen/Submit/SubmitDialog.h"

namespace Drapo::PresentationLayer::Views::Tutorial
{

using Platform::Engine::Ref;
using ApplicationLayer::Scenes::TypedScene;

namespace
{

// Switches off without any animation. The step handlers look at ActiveSelf, so a panel switched
// off here is not hidden a second time with one.
template <typename T> void Deactivate(const Ref<T>& panel)
{
    if (auto* each = panel.Get())
        each->GetGameObject().SetActive(false);
}

} // namespace

void TutorialSceneFlow::Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                                  std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor,
                                  std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                                  std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEventsService,
                                  Platform::DI::DiContainer& container)
{
    _tutorialService = std::move(tutorialService);
    _commandExecutor = std::move(commandExecutor);
    _dialoguesSystem = std::move(dialoguesSystem);
    _tutorialEventsService = std::move(tutorialEventsService);
    // Kept as a plain pointer: the flow does not own the container, which has to live until the
    // last step has used it.
    _container = &container;
}

// Copies the challenge out of the tutorial data on the first call that finds one and returns that
// same copy from then on, so later changes to the data do not reach it. A null is not remembered:
// the next call looks again.
ChallengePtr TutorialSceneFlow::TutorialChallenge()
{
    if (!_tutorialChallenge && _tutorialService)
        if (const auto& data = _tutorialService->GetTutorialData(); data && !data->TutorialChallenge.IsNull())
            _tutorialChallenge = std::make_shared<const Shared::Models::Rewards::Responses::ChallengeModel>(*data->TutorialChallenge);
    return _tutorialChallenge;
}

void TutorialSceneFlow::Start()
{
    // Without the service there is no subscription either, so OnStepComplete can use the service
    // without testing it.
    if (!_tutorialService)
        return;
    // Subscribed before the branches below, since the last of them may complete a step itself and
    // that event has to be handled too. The callback holds a Ref, not `this`, for the coroutine it
    // starts.
    _stepCompleted = _tutorialService->OnStepComplete().Subscribe(
        [self = Ref<TutorialSceneFlow>(this)](const Step& step) { OnStepComplete(self, step).Forget(); });

    // The later step is tested first: a player who has submitted the look has normally passed the
    // game concept too, and the other order would send them back to the challenge.
    if (_tutorialService->IsStepCompleted(Step::TutorialSubmitLook))
    {
        if (auto* results = tutorialResultsPanel.Get())
            results->Show().Forget();
        if (_tutorialEventsService)
            _tutorialEventsService->TrackTutorialResultsReadyScreenOpen();
        Deactivate(tutorialChallengePanel);
        Deactivate(conceptShowPanel);
    }
    else if (_tutorialService->IsStepCompleted(Step::GameConceptShow))
    {
        // The other panels first: opening the challenge may load its screen at once.
        Deactivate(tutorialResultsPanel);
        Deactivate(conceptShowPanel);
        ShowChallengeOrOpenIt();
    }
    else if (_tutorialService->IsStepCompleted(Step::TutorialRewardsShow))
    {
    }
    else
    {
        // Read once, so the panel choice and the event at the end of the branch agree.
        const bool conceptEnabled = _tutorialService->IsShowConceptPanelEnabled();
        // Switched off first, so that passing the conceptPanel at once leaves the challenge's card
        // as the one panel showing.
        Deactivate(tutorialChallengePanel);
        Deactivate(tutorialResultsPanel);
        auto* conceptPanel = conceptShowPanel.Get();
        if (conceptEnabled)
        {
            if (conceptPanel != nullptr && _tutorialService->GetTutorialData())
                conceptPanel->ShowAsync(*_tutorialService->GetTutorialData()).Forget();
        }
        else
        {
            if (conceptPanel != nullptr)
            {
                // Never shown: the step passes without the panel's way out.
                conceptPanel->GetGameObject().SetActive(false);
                // Completing the step here leads to OnStepComplete, which finds the concept panel
                // inactive, skips its hide animation and goes on to the challenge.
                conceptPanel->FinishStep();
            }
            else
                _tutorialService->CompleteStep(Step::GameConceptShow);
        }
        if (_tutorialEventsService)
            _tutorialEventsService->TrackMainScreenOpen(conceptEnabled);
    }
}

void TutorialSceneFlow::OnDestroy()
{
    _stepCompleted.Dispose();
}

// Needs the tutorial service: it is called from Start after its test, and from the handler that
// Start subscribes. Without a challenge panel nothing is shown or opened.
void TutorialSceneFlow::ShowChallengeOrOpenIt()
{
    auto* challenge = tutorialChallengePanel.Get();
    if (challenge == nullptr)
        return;
    if (_tutorialService->IsTutorialChallengePanelEnabled())
        challenge->Show(TutorialChallenge());
    else
    {
        // Switched off: the challenge opens with no card shown.
        challenge->GetGameObject().SetActive(false);
        // Goes through the panel's own click handler, so the event and the vibration happen as for
        // a real tap.
        challenge->OnMainButtonClicked(TutorialChallenge());
    }
}

Platform::Task<> TutorialSceneFlow::OnStepComplete(Ref<TutorialSceneFlow> self, Step step)
{
    switch (step)
    {
    case Step::GameConceptShow:
    {
        // Waits for the concept panel to leave, so that the two panels do not overlap. An inactive
        // one has nothing to play.
        if (auto* conceptPanel = self->conceptShowPanel.Get(); conceptPanel != nullptr && conceptPanel->GetGameObject().ActiveSelf())
            co_await conceptPanel->Hide();
        if (!self)
            co_return;
        self->ShowChallengeOrOpenIt();
        if (self->_tutorialEventsService)
            self->_tutorialEventsService->TrackTutorialCardChallengeOpen(self->_tutorialService->IsTutorialChallengePanelEnabled());
        break;
    }
    case Step::TutorialSubmitLook:
    {
        // The order matters: the card leaves first, then an open submit dialog is waited for, and
        // only then do the results appear, so they do not play underneath the dialog.
        if (auto* challenge = self->tutorialChallengePanel.Get(); challenge != nullptr && challenge->GetGameObject().ActiveSelf())
            co_await challenge->Hide();
        if (!self)
            co_return;
        // A submit dialog never made is not showing: none is made to find that out.
        if (self->_dialoguesSystem)
            if (auto* submit = self->_dialoguesSystem->Loaded<ChallengeScreen::Submit::SubmitDialog>();
                submit != nullptr && submit->IsShowing())
                co_await submit->WaitForClosed();
        if (!self)
            co_return;
        if (auto* results = self->tutorialResultsPanel.Get())
            co_await results->Show();
        if (!self)
            co_return;
        // Sent once the show animation has ended, while Start sends it without waiting for that.
        if (self->_tutorialEventsService)
            self->_tutorialEventsService->TrackTutorialResultsReadyScreenOpen();
        break;
    }
    case Step::TutorialRewardsShow:
    {
        // Hiding the results also ends their list subscription before the scene starts to change.
        if (auto* results = self->tutorialResultsPanel.Get(); results != nullptr && results->GetGameObject().ActiveSelf())
            co_await results->Hide();
        if (!self)
            co_return;
        // A copy in the coroutine's frame keeps the executor alive after the flow is destroyed, as
        // the unload still runs through it.
        auto executor = self->_commandExecutor;
        auto load = self->_container->Instantiate<ApplicationLayer::Scenes::LoadSceneAdditiveCommand>(TypedScene::Challenges);
        auto loaded = executor->Execute(load);
        // The challenges scene has to be in place before the tutorial scene goes, or the player
        // would be left with neither.
        co_await loaded;
        // Unloading destroys the flow: nothing of it is touched after this.
        auto unloaded = executor->Execute<ApplicationLayer::Scenes::UnloadSceneCommand>(TypedScene::TutorialScene);
        co_await unloaded;
        break;
    }
    default:
        // Other steps change nothing on this screen.
        break;
    }
}

} // namespace Drapo::PresentationLayer::Views::Tutorial
