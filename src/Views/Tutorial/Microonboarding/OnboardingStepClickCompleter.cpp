/*
 * Listens to a button while enabled and turns its clicks into the completion of one tutorial step.
 */
#include "Views/Tutorial/Microonboarding/OnboardingStepClickCompleter.h"

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

void OnboardingStepClickCompleter::OnEnable()
{
    if (auto* control = _button.Get())
        _click = control->OnClick().AddListener([this] { OnClick(); });
}

void OnboardingStepClickCompleter::OnDisable()
{
    _click.Dispose();
    _click = {};
}

void OnboardingStepClickCompleter::OnClick()
{
    if (!_tutorialService || _tutorialService->IsStepCompleted(_targetStep))
        return;
    CompleteStep(_tutorialService, _targetStep).Forget();
}

// Static, with the service held by value: the coroutine keeps its own share and never touches the
// component, which may be gone before the send ends.
Platform::Task<> OnboardingStepClickCompleter::CompleteStep(
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService, Step step)
{
    co_await tutorialService->SendCompleteStepToServer(step);
    tutorialService->CompleteStep(step);
}

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
