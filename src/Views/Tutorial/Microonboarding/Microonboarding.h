#pragma once

#include "Api/Tutorial/IMicroonboardingConditions.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/RaycastFilters/RectCutoutImage.h"
#include "Views/Common/Tweeners/TweenSequence.h"
#include "Views/Tutorial/Microonboarding/RectProvider.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

enum class MicroonboardingState
{
    Deactivated = 0,
    Hint = 1,
    Activated = 2,
};

// An overlay that guides the player to one control of the dress-up screen: while one of its steps
// is active it covers the screen, frames the control, shows its hint and lets touches through only
// inside its hole (`raycastCutout`, the one cutout of `rectCutoutImage`).
//
//   any                a status update with one of its steps active: Hint (body shown, the listed
//                      components disabled; straight on to Activated with `autoActivate`); the
//                      steps of the hair and shoes categories are completed on this device then
//   Hint               a tap on the overlay: Activated
//   Activated          a tap: the highlight, one at a time; with `disableHintOnClick` the overlay
//                      leaves the updates and hides until it is enabled again
//   Hint, Activated    an update with none of its steps active: Deactivated (hidden, the listed
//                      components enabled again)
//
// A state changes when its transition starts; the animation follows. While the body is shown the
// overlay lays itself out every frame: the hole for its state, the mask, the hint frame and the
// hint's label follow their targets. Targets are read in world space and written without the
// overlay's translation, so the overlay's canvas keeps its origin at the world's origin (the
// destinations hang from the canvas's lower-left corner).
class Microonboarding final : public Platform::Engine::Behaviour
{
public:
    using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;
    using StepsStatus = ApplicationLayer::Tutorial::IMicroonboardingConditions::StepsStatus;

    // A control's rectangle with corner offsets in the destination's units; no rectangle gives
    // zero offsets.
    struct RectWithOffset
    {
        Platform::Engine::Ref<RectProvider> rect;
        Platform::Engine::Vector2 bottomLeftCornerOffset;
        Platform::Engine::Vector2 topRightCornerOffset;
    };

    Common::Tweeners::TweenSequence showAsHintAnimation;
    Common::Tweeners::TweenSequence hideAnimation;
    Common::Tweeners::TweenSequence showAsActiveAnimation;
    Common::Tweeners::TweenSequence highlightAnimation;
    Platform::Engine::Ref<Sources::Drapo::PresentationLayer::Views::Common::RaycastFilters::RectCutoutImage> rectCutoutImage;
    Platform::Engine::Ref<Platform::Engine::Button> button;
    Platform::Engine::Ref<Platform::Engine::RectTransform> raycastCutout;
    RectWithOffset maskTarget;
    RectWithOffset hintHighlightTarget;
    RectWithOffset hintRaycastTarget;
    RectWithOffset activatedRaycastTarget;
    bool autoActivate = false;
    bool disableHintOnClick = false;
    std::vector<Platform::Engine::Ref<Platform::Engine::Behaviour>> deactivatedComponents;
    Platform::Engine::Ref<Platform::Engine::GameObject> body;
    Platform::Engine::Ref<Platform::Engine::RectTransform> mask;
    Platform::Engine::Ref<Platform::Engine::RectTransform> hint;
    Platform::Engine::Ref<Platform::Engine::Transform> label;
    Platform::Engine::Ref<Platform::Engine::Transform> labelTarget;
    std::vector<Step> activeForSteps;

    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::IMicroonboardingConditions> microonboardingConditions,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);
    using InjectMethod = Platform::DI::Method<&Microonboarding::Construct>;

    MicroonboardingState CurrentState() const { return _currentState; }

    void OnStepStatusUpdate(const StepsStatus& status);
    // Started without awaiting.
    Platform::Task<> ShowAsHint();
    Platform::Task<> ShowAsActive();
    Platform::Task<> RunHighlight();
    Platform::Task<> Hide();

    void RebuildInternalLayout();
    // Places `destination` over the target's world corners plus its offsets (pivot (1, 1)).
    static void CopyRect(const RectWithOffset& target, Platform::Engine::RectTransform& destination);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static Platform::Task<> ShowAsHint(Platform::Engine::Ref<Microonboarding> self);
    static Platform::Task<> ShowAsActive(Platform::Engine::Ref<Microonboarding> self);
    static Platform::Task<> RunHighlight(Platform::Engine::Ref<Microonboarding> self);
    static Platform::Task<> Hide(Platform::Engine::Ref<Microonboarding> self);
    void OnClick();
    void Subscribe();
    void Unsubscribe();
    void ResetAnimations();
    void SetComponentsEnabled(bool enabled);

    MicroonboardingState _currentState = MicroonboardingState::Deactivated;
    std::shared_ptr<ApplicationLayer::Tutorial::IMicroonboardingConditions> _microonboardingConditions;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    bool _highlightAnimationIsPlaying = false;
    Platform::Rx::Disposable _statusSubscription;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
