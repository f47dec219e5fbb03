#pragma once

#include "Drapo/Shared/Models/Users/Bidirectional/OnboardingSteps.h"
#include "Drapo/Shared/Models/Users/Responses/TutorialData.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <optional>
#include <vector>

namespace Framework::Core::Extensions
{
// The framework's event of asynchronous handlers (Framework/Core/Extensions/AsyncEvent.h, which
// callers and implementations include). Named here only: the contract cannot include the room
// above it.
template <typename... TArgs> class AsyncEvent;
} // namespace Framework::Core::Extensions

namespace Drapo::ApplicationLayer::Tutorial
{

// The onboarding steps the player has passed, whether the guided first challenge is still to be
// played, and the saving of the checkpoint steps (`TutorialSubmitLook`, `TutorialComplete`,
// `DressCodeReminder`) on the server so that the tutorial is not repeated on another start.
//
// Steps are recorded twice: on this device (`CompleteStep`, which decides every question here)
// and for the server (`SendCompleteStepToServer`, which remembers every step it is given and, for
// a checkpoint, saves every checkpoint given so far). `CompleteStep` never talks to the server.
// Main thread only.
class ITutorialService
{
public:
    using Step = Shared::Models::Users::Bidirectional::OnboardingSteps;

    virtual ~ITutorialService() = default;

    // The tutorial challenge's data from the tutorial initialization; none otherwise.
    virtual const std::optional<Shared::Models::Users::Responses::TutorialData>& GetTutorialData() const = 0;
    virtual void SetTutorialData(std::optional<Shared::Models::Users::Responses::TutorialData> data) = 0;
    // True while `TutorialComplete` has not been passed.
    virtual bool Available() const = 0;
    // `TutorialComplete` once passed, else the last step completed in this run (`GameConceptShow`
    // at start).
    virtual Step OnboardingStep() const = 0;
    // Raised synchronously by `CompleteStep`.
    virtual Platform::Rx::Observable<Step> OnStepComplete() const = 0;
    // Started by `CompleteStep`, every handler at once, not awaited: a failure goes to the
    // unobserved-failure handler.
    virtual Framework::Core::Extensions::AsyncEvent<Step>& OnStepCompleteAsync() = 0;
    // Records the step on this device, then raises `OnStepComplete` and starts the handlers of
    // `OnStepCompleteAsync`.
    virtual void CompleteStep(Step step) = 0;
    virtual bool IsStepCompleted(Step step) const = 0;
    // Both records become the given steps (the server's completed steps, read at boot).
    virtual void ReloadTutorialService(std::vector<Step> steps) = 0;
    // Remembers the step for the server; for a checkpoint, saves every checkpoint remembered so
    // far, in the order recorded. A failed save fails the task and the steps are sent again with
    // the next checkpoint.
    virtual Platform::Task<> SendCompleteStepToServer(Step step) = 0;
    virtual bool IsShowConceptPanelEnabled() const = 0;
    virtual bool IsTutorialChallengePanelEnabled() const = 0;
};

} // namespace Drapo::ApplicationLayer::Tutorial
