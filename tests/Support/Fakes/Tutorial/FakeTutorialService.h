/*
 * Answers tutorial queries from public fields that a test sets directly, and logs the commands it
 * receives; the const queries leave no log entry. Completing a step neither moves the current step
 * nor raises a completion event, so a test drives those itself. Hooks, where set, run after the
 * log entry.
 */
#pragma once

#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Support::Fakes
{

// The tutorial as a test sets it: not available, at its first step, no step completed, both
// panels off. `CompleteStep` adds the step to `completed` and runs `onCompleteStep` (which may
// throw); `stepCompleted` raises `OnStepComplete`. Every call is logged.
class FakeTutorialService : public Drapo::ApplicationLayer::Tutorial::ITutorialService
{
public:
    using TutorialData = Drapo::Shared::Models::Users::Responses::TutorialData;

    // Returns a reference to the field, so a caller that keeps it sees later changes.
    const std::optional<TutorialData>& GetTutorialData() const override { return data; }
    void SetTutorialData(std::optional<TutorialData> value) override
    {
        calls.Record("SetTutorialData", value.has_value());
        data = std::move(value);
    }
    bool Available() const override { return available; }
    Step OnboardingStep() const override { return step; }
    Platform::Rx::Observable<Step> OnStepComplete() const override { return stepCompleted.AsObservable(); }
    Framework::Core::Extensions::AsyncEvent<Step>& OnStepCompleteAsync() override { return stepCompletedAsync; }
    void CompleteStep(Step value) override
    {
        calls.Record("CompleteStep", value);
        completed.insert(value);
        // Runs last, so a hook that throws still leaves the step logged and completed. Completing
        // one step twice gives two log entries but one set element.
        if (onCompleteStep)
            onCompleteStep(value);
    }
    // The flag overrides the set: after Finish() any step reads as completed, even with
    // `completed` empty.
    bool IsStepCompleted(Step value) const override { return everyStepCompleted || completed.contains(value); }
    // Only logged: the steps completed so far stay completed.
    void ReloadTutorialService(std::vector<Step> steps) override { calls.Record("ReloadTutorialService", steps); }
    Platform::Task<> SendCompleteStepToServer(Step value) override
    {
        calls.Record("SendCompleteStepToServer", value);
        // A hook can return an unfinished task to keep the caller waiting; `completed` is not
        // touched here.
        return onSendCompleteStepToServer ? onSendCompleteStepToServer(value) : Platform::Task<>::CompletedTask();
    }
    bool IsShowConceptPanelEnabled() const override { return conceptPanelEnabled; }
    bool IsTutorialChallengePanelEnabled() const override { return challengePanelEnabled; }

    // A player past the tutorial: not available, at its end, every step completed.
    void Finish()
    {
        // Sets fields only, so nothing is logged and no subscriber is told.
        available = false;
        step = Step::TutorialComplete;
        everyStepCompleted = true;
    }
    static std::shared_ptr<FakeTutorialService> Finished()
    {
        auto tutorial = std::make_shared<FakeTutorialService>();
        tutorial->Finish();
        return tutorial;
    }

    std::optional<TutorialData> data;
    bool available = false;
    Step step = Step::GameConceptShow;
    std::set<Step> completed;
    bool everyStepCompleted = false;
    bool conceptPanelEnabled = false;
    bool challengePanelEnabled = false;
    std::function<void(Step)> onCompleteStep;
    std::function<Platform::Task<>(Step)> onSendCompleteStepToServer;
    Platform::Rx::Subject<Step> stepCompleted;
    Framework::Core::Extensions::AsyncEvent<Step> stepCompletedAsync;
    CallLog calls;
};

} // namespace Support::Fakes
