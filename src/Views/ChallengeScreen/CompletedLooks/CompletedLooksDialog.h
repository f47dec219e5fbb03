#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Api/Scenes/ICanvasService.h"
#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"

#include <memory>

namespace Drapo::Challenges::Cards
{

// The full-screen list of the player's completed looks, sliding in from the right. Once it has slid
// in the home screen's canvas goes off (and the tutorial's results-screen event is recorded); a
// hide turns the canvas on again first, unless the router said not to (a profile opened from the
// list keeps the home screen off until it closes), then slides out and closes. Showing from the
// start of its slide in to the end of its slide out. Main thread only.
class CompletedLooksDialog final : public ::Framework::Dialogs::BaseNoTargetDialog,
                                   public ApplicationLayer::ChallengeScreen::IResultsDialog
{
public:
    static constexpr const char* LogTag = "CompletedLooksDialog";

    void Construct(std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> canvasService,
                   std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&CompletedLooksDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    bool IsShowing() const override { return BaseNoTargetDialog::IsShowing(); }
    Platform::Task<> Show() override;
    // Runs on without the caller.
    void Hide() override;
    void DontEnableChallengeScreenOnHide() override { _dontEnableChallengeScreenOnHide = true; }
    void EnableChallengeScreenOnHide() override { _dontEnableChallengeScreenOnHide = false; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    PresentationLayer::Views::Common::Dialogs::Animation::IDialogAnimationComponent& Animation();
    static Platform::Task<> ShowSequence(Platform::Engine::Ref<CompletedLooksDialog> self);
    static Platform::Task<> HideSequence(Platform::Engine::Ref<CompletedLooksDialog> self);

    std::shared_ptr<ApplicationLayer::Scenes::ICanvasService> _canvasService;
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<PresentationLayer::Views::Common::Dialogs::Animation::IDialogAnimationComponent> _rightAppearAnimation;
    Platform::Engine::Ref<Platform::Engine::Canvas> _challengeScreen;
    bool _dontEnableChallengeScreenOnHide = false;
};

} // namespace Drapo::Challenges::Cards
