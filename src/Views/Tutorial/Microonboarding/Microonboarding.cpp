/*
 * Drives the overlay from two inputs, step status updates and taps on its button, both attached in
 * `OnEnable` and released in `OnDisable`. They set `_currentState` and start an animation, and
 * `Update` lays out the hole from the same state while the body is visible. The transitions are
 * coroutines that can outlast the object, so they hold a `Ref` to it rather than `this`.
 */
#include "Views/Tutorial/Microonboarding/Microonboarding.h"

#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Vector3.h"

#include <algorithm>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

using Platform::Engine::Ref;
using Platform::Engine::RectTransform;
using Platform::Engine::Vector2;
using Platform::Engine::Vector3;

void Microonboarding::Construct(std::shared_ptr<ApplicationLayer::Tutorial::IMicroonboardingConditions> microonboardingConditions,
                                std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
{
    _microonboardingConditions = std::move(microonboardingConditions);
    _tutorialService = std::move(tutorialService);
}

void Microonboarding::OnEnable()
{
    if (auto* image = rectCutoutImage.Get())
    {
        // Cleared first, so enabling the overlay again does not pile up cutouts.
        image->cutoutRaycastRects.clear();
        image->cutoutRaycastRects.push_back(raycastCutout);
    }
    ResetAnimations();
    // Hidden before subscribing, so an update delivered during `Subscribe` can show the body
    // without it being hidden again here.
    if (auto* shown = body.Get())
        shown->SetActive(false);
    Subscribe();
}

void Microonboarding::OnDisable()
{
    Unsubscribe();
}

void Microonboarding::Subscribe()
{
    // Ending the old subscriptions first keeps one status handler and one click listener however
    // often this runs.
    Unsubscribe();
    if (_microonboardingConditions)
        _statusSubscription = _microonboardingConditions->StepsStatusUpdated().Subscribe(
            [this](const StepsStatus& status) { OnStepStatusUpdate(status); });
    if (auto* control = button.Get())
        control->OnClick().AddListener([this] { OnClick(); }).AddTo(*this);
}

void Microonboarding::Unsubscribe()
{
    _statusSubscription.Dispose();
    _statusSubscription = {};
    if (auto* control = button.Get())
        control->OnClick().RemoveAllListeners();
}

void Microonboarding::OnStepStatusUpdate(const StepsStatus& status)
{
    std::vector<Step> active;
    // A step counts when it is both active and listed in `activeForSteps`: with A and B listed, an
    // update of A off, B on and C on leaves just B.
    for (const auto& [step, isActive] : status)
        if (isActive && std::ranges::find(activeForSteps, step) != activeForSteps.end())
            active.push_back(step);
    if (active.empty())
    {
        // Further updates without a matching step find the overlay deactivated already and do not
        // start the hide animation again.
        if (_currentState != MicroonboardingState::Deactivated)
            Hide().Forget();
        return;
    }
    for (Step step : active)
        if ((step == Step::TutorialHairCategorySelect || step == Step::TutorialShoesCategorySelect) && _tutorialService)
            _tutorialService->CompleteStep(step);
    ShowAsHint().Forget();
}

Platform::Task<> Microonboarding::ShowAsHint()
{
    return ShowAsHint(Ref<Microonboarding>(this));
}

Platform::Task<> Microonboarding::ShowAsActive()
{
    return ShowAsActive(Ref<Microonboarding>(this));
}

Platform::Task<> Microonboarding::RunHighlight()
{
    return RunHighlight(Ref<Microonboarding>(this));
}

Platform::Task<> Microonboarding::Hide()
{
    return Hide(Ref<Microonboarding>(this));
}

Platform::Task<> Microonboarding::ShowAsHint(Ref<Microonboarding> self)
{
    self->_currentState = MicroonboardingState::Hint;
    if (auto* shown = self->body.Get())
        shown->SetActive(true);
    self->SetComponentsEnabled(false);
    // With `autoActivate` the hint animation is skipped, and the state passes through Hint
    // straight to Activated.
    if (self->autoActivate)
        co_await ShowAsActive(self);
    else
        co_await self->showAsHintAnimation.Run();
}

Platform::Task<> Microonboarding::ShowAsActive(Ref<Microonboarding> self)
{
    self->_currentState = MicroonboardingState::Activated;
    co_await self->showAsActiveAnimation.Run();
}

Platform::Task<> Microonboarding::RunHighlight(Ref<Microonboarding> self)
{
    // A tap during a running highlight is dropped, not queued.
    if (self->_highlightAnimationIsPlaying)
        co_return;
    self->_highlightAnimationIsPlaying = true;
    co_await self->highlightAnimation.Run();
    // The object may be destroyed during the animation, so the reference is tested before the flag
    // is written.
    if (self)
        self->_highlightAnimationIsPlaying = false;
}

Platform::Task<> Microonboarding::Hide(Ref<Microonboarding> self)
{
    // Set before the wait, so the state found after the animation tells whether the overlay was
    // shown again meanwhile.
    self->_currentState = MicroonboardingState::Deactivated;
    co_await self->hideAnimation.Run();
    // An update that showed the overlay again while it faded keeps it shown.
    if (!self || self->_currentState != MicroonboardingState::Deactivated)
        co_return;
    self->ResetAnimations();
    if (auto* shown = self->body.Get())
        shown->SetActive(false);
    self->SetComponentsEnabled(true);
}

void Microonboarding::OnClick()
{
    switch (_currentState)
    {
    case MicroonboardingState::Hint:
        ShowAsActive().Forget();
        break;
    case MicroonboardingState::Activated:
        if (disableHintOnClick)
        {
            // Comes before the hide so that status updates and taps no longer reach the overlay;
            // `OnEnable` attaches them again.
            Unsubscribe();
            Hide().Forget();
        }
        else
            RunHighlight().Forget();
        break;
    case MicroonboardingState::Deactivated:
        break;
    }
}

void Microonboarding::ResetAnimations()
{
    showAsHintAnimation.InitAll();
    hideAnimation.InitAll();
    showAsActiveAnimation.InitAll();
    highlightAnimation.InitAll();
    showAsHintAnimation.Revert();
    hideAnimation.Revert();
    showAsActiveAnimation.Revert();
    highlightAnimation.Revert();
    // An interrupted highlight may not get to clear this itself, and a flag left set would block
    // later highlights.
    _highlightAnimationIsPlaying = false;
}

void Microonboarding::SetComponentsEnabled(bool enabled)
{
    for (const auto& component : deactivatedComponents)
        if (auto* each = component.Get())
            each->SetEnabled(enabled);
}

void Microonboarding::Update()
{
    if (auto* shown = body.Get(); shown != nullptr && shown->ActiveInHierarchy())
        RebuildInternalLayout();
}

void Microonboarding::RebuildInternalLayout()
{
    if (auto* hole = raycastCutout.Get())
        switch (_currentState)
        {
        case MicroonboardingState::Hint: CopyRect(hintRaycastTarget, *hole); break;
        case MicroonboardingState::Activated: CopyRect(activatedRaycastTarget, *hole); break;
        // A target without a rectangle closes the hole, also during the hide animation, when the
        // body is still shown.
        case MicroonboardingState::Deactivated: CopyRect(RectWithOffset{}, *hole); break;
        }
    if (auto* shown = mask.Get())
        CopyRect(maskTarget, *shown);
    if (auto* frame = hint.Get())
        CopyRect(hintHighlightTarget, *frame);
    if (auto* text = label.Get())
        if (auto* target = labelTarget.Get())
            text->SetPosition(target->Position());
}

void Microonboarding::CopyRect(const RectWithOffset& target, RectTransform& destination)
{
    RectProvider* provider = target.rect.Get();
    RectTransform* source = provider != nullptr ? provider->Rect() : nullptr;
    if (source == nullptr)
    {
        destination.SetOffsetMin({0.0f, 0.0f});
        destination.SetOffsetMax({0.0f, 0.0f});
        return;
    }
    const auto corners = source->GetWorldCorners();
    destination.SetPivot({1.0f, 1.0f});
    const Platform::Engine::Matrix4x4 toLocal = destination.WorldToLocalMatrix();
    // Corners enter as directions: the matrix's translation is left out.
    const Vector3 bottomLeft = toLocal.MultiplyVector(corners[0]);
    const Vector3 topRight = toLocal.MultiplyVector(corners[2]);
    // The corner offsets are added in the destination's own units. Without rotation and at a world
    // scale of 2, a bottom-left corner at (200, 100) becomes (100, 50), and a corner offset of
    // (-10, -10) gives an offset minimum of (90, 40).
    destination.SetOffsetMin(Vector2{bottomLeft.x, bottomLeft.y} + target.bottomLeftCornerOffset);
    destination.SetOffsetMax(Vector2{topRight.x, topRight.y} + target.topRightCornerOffset);
}

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
