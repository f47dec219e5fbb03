/*
 * Pairs one tutorial step with a list of component states, so that finishing the step can hand
 * controls back or take them away. Whoever builds the component fills in the step and the list,
 * while the tutorial service comes in through Construct. The subscription handle is a member, so
 * it outlives the call that makes it.
 */
#pragma once

#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Rx/Disposable.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

// Switches components on or off, in list order, when its step is completed while it is enabled (a
// step completed before has no effect).
class MicroonboardingStepComponentActivator final : public Platform::Engine::Behaviour
{
public:
    using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

    struct ComponentState
    {
        Platform::Engine::Ref<Platform::Engine::Behaviour> Component;
        bool IsEnable = false;

        void Apply() const
        {
            // An entry whose reference gives null is skipped, and the entries after it can still
            // be applied.
            if (auto* component = Component.Get())
                component->SetEnabled(IsEnable);
        }
    };

    Step _targetStep = Step::GameConceptShow;
    std::vector<ComponentState> _components;

    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    {
        _tutorialService = std::move(tutorialService);
    }
    using InjectMethod = Platform::DI::Method<&MicroonboardingStepComponentActivator::Construct>;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    Platform::Rx::Disposable _stepCompleted;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
