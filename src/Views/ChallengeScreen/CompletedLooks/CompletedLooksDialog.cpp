/*
 * Shows and hides a sliding dialog and switches the home screen's canvas around it. Show runs the
 * base show, the slide in, then the canvas off; Hide turns the canvas on, slides out, then runs
 * the base hide. Both sequences are static coroutines that hold a reference to the dialog and test
 * it after each await, since it may be destroyed meanwhile.
 */
#include "Views/ChallengeScreen/CompletedLooks/CompletedLooksDialog.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/Dialogs/Animation/SlideAnimationComponent.h"

#include <utility>

namespace Drapo::Challenges::Cards
{

using Platform::Engine::Ref;

void CompletedLooksDialog::Construct(std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService,
                                     std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                                     std::shared_ptr<Platform::ILogger> logger)
{
    _canvasService = std::move(canvasService);
    _tutorialEvents = std::move(tutorialEvents);
    _logger = logger ? std::move(logger) : Platform::DefaultLoggerShared();
}

PresentationLayer::Views::Common::Dialogs::Animation::IDialogAnimationComponent& CompletedLooksDialog::Animation()
{
    // Built once, on first use, and kept for every later show and hide. The cast needs the dialog
    // to sit on a RectTransform.
    if (!_rightAppearAnimation)
        _rightAppearAnimation =
            std::make_unique<PresentationLayer::Views::Common::Dialogs::Animation::RightAppearAnimationComponent>(
                static_cast<Platform::Engine::RectTransform&>(GetTransform()), _logger);
    return *_rightAppearAnimation;
}

void CompletedLooksDialog::Awake()
{
    BaseNoTargetDialog::Awake();
    Animation();
}

void CompletedLooksDialog::OnEnable()
{
    // A home screen loaded again has a new canvas: the one taken reads as gone with its scene.
    if (!_challengeScreen && _canvasService)
        if (auto* canvas = _canvasService->ChallengesCanvas())
            _challengeScreen = Ref<Platform::Engine::Canvas>(*canvas);
}

Platform::Task<> CompletedLooksDialog::Show()
{
    return ShowSequence(Ref<CompletedLooksDialog>(this));
}

Platform::Task<> CompletedLooksDialog::ShowSequence(Ref<CompletedLooksDialog> self)
{
    // Showing (and active) from here on.
    Platform::Task<> shown = self->BaseNoTargetDialog::Show();
    co_await shown;
    if (!self)
        co_return;
    Platform::Task<> slide = self->Animation().ShowExternal();
    co_await slide;
    if (!self)
        co_return;
    // Only after the slide, so the home screen stays visible behind the dialog while it moves in.
    if (auto* canvas = self->_challengeScreen.Get())
        canvas->GetGameObject().SetActive(false);
    if (self->_tutorialEvents)
        self->_tutorialEvents->TrackTutorialVotingResultsScreenOpen();
}

void CompletedLooksDialog::Hide()
{
    // The flag is only read here, not reset: it holds for later hides until
    // EnableChallengeScreenOnHide clears it.
    if (!_dontEnableChallengeScreenOnHide)
        if (auto* canvas = _challengeScreen.Get())
            canvas->GetGameObject().SetActive(true);
    HideSequence(Ref<CompletedLooksDialog>(this)).Forget();
}

Platform::Task<> CompletedLooksDialog::HideSequence(Ref<CompletedLooksDialog> self)
{
    Platform::Task<> slide = self->Animation().HideExternal(LogTag);
    co_await slide;
    if (!self)
        co_return;
    // Closing waits for the slide, or the dialog would vanish before it had moved out.
    self->BaseNoTargetDialog::Hide();
}

} // namespace Drapo::Challenges::Cards
