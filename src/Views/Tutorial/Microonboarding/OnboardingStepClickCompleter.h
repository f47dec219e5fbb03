#pragma once

#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
{

// Completes its step when the guided button is tapped, unless the step is passed already: first
// for the server, then, once the server has it, on this device. A failed send leaves the step
// open, so the next tap tries again.
class OnboardingStepClickCompleter final : public Platform::Engine::Behaviour
{
public:
    using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

    Platform::Engine::Ref<Platform::Engine::Button> _button;
    Step _targetStep = Step::GameConceptShow;

    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    {
        _tutorialService = std::move(tutorialService);
    }
    using InjectMethod = Platform::DI::Method<&OnboardingStepClickCompleter::Construct>;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();
    static Platform::Task<> CompleteStep(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService,
                                         Step step);

    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::Tutorial::Microonboarding
