#pragma once

// Services/Tutorial: the onboarding state of the guided first challenge (TutorialService behind
// ITutorialService), the remote switches of its panels (TutorialModel), the two commands that
// complete the submit and reward steps, and their installer. Single instances for the whole run;
// main thread only. `CompleteStep` raises `OnStepComplete` inside the call and starts the
// asynchronous handlers without waiting; a checkpoint save runs as its own task, which holds what
// it needs, not the service.

#include "Api/Server/IServerUsers.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"
#include "Services/Tutorial/TutorialModel.h"

#include <memory>
#include <set>
#include <vector>

namespace Drapo::ApplicationLayer::Tutorial
{

class TutorialService final : public ITutorialService
{
public:
    using Interfaces = Platform::DI::Interfaces<ITutorialService>;
    using Inject =
        Platform::DI::Constructor<std::shared_ptr<Shared::IServerUsers>, std::shared_ptr<TutorialModel>>;

    TutorialService(std::shared_ptr<Shared::IServerUsers> serverUsers,
                    std::shared_ptr<TutorialModel> tutorialModel);

    const std::optional<Shared::Models::Users::Responses::TutorialData>& GetTutorialData() const override
    {
        return _tutorialData;
    }
    void SetTutorialData(std::optional<Shared::Models::Users::Responses::TutorialData> data) override;
    bool Available() const override;
    Step OnboardingStep() const override;
    Platform::Rx::Observable<Step> OnStepComplete() const override;
    ::Framework::Core::Extensions::AsyncEvent<Step>& OnStepCompleteAsync() override
    {
        return _onStepCompleteAsync;
    }
    void CompleteStep(Step step) override;
    bool IsStepCompleted(Step step) const override;
    void ReloadTutorialService(std::vector<Step> steps) override;
    Platform::Task<> SendCompleteStepToServer(Step step) override;
    bool IsShowConceptPanelEnabled() const override;
    bool IsTutorialChallengePanelEnabled() const override;

private:
    std::optional<Shared::Models::Users::Responses::TutorialData> _tutorialData;
    Platform::Rx::Subject<Step> _onStepComplete;
    ::Framework::Core::Extensions::AsyncEvent<Step> _onStepCompleteAsync;
    const std::set<Step> _checkpoints;
    std::set<Step> _passedStepsClient;
    // Each step once, in the order recorded: the order the saves send them in.
    std::vector<Step> _passedStepsServer;
    Step _onboardingStep = Step::GameConceptShow;
    std::shared_ptr<Shared::IServerUsers> _serverUsers;
    std::shared_ptr<TutorialModel> _tutorialModel;
};

} // namespace Drapo::ApplicationLayer::Tutorial
