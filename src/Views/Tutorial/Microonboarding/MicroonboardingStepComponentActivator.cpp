/*
 * Waits for its target step to be completed and then applies its stored component states;
 * completions of other steps are ignored.
 */
#include "Views/Tutorial/Microonboarding/MicroonboardingStepComponentActivator.h"

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

void MicroonboardingStepComponentActivator::OnEnable()
{
    if (!_tutorialService)
        return;
    _stepCompleted = _tutorialService->OnStepComplete().Subscribe(
        [this](const Step& step)
        {
            if (step != _targetStep)
                return;
            for (const auto& state : _components)
                state.Apply();
        });
}

void MicroonboardingStepComponentActivator::OnDisable()
{
    // The subscription's lambda captures `this`, so it is ended on disable; enabling subscribes
    // afresh.
    _stepCompleted.Dispose();
    _stepCompleted = {};
}

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
