/*
 * Keeps tutorial progress in two collections: a set that answers completion queries and an ordered
 * list from which server saves are built. `CompleteStep` touches only the set and notifies
 * subscribers, `SendCompleteStepToServer` touches only the list, so recording a step in both takes
 * both calls. `ReloadTutorialService` replaces the two together and notifies nobody.
 */
#include "Services/Tutorial/TutorialService.h"

#include "Platform/Core/MainThread.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Drapo::ApplicationLayer::Tutorial
{

using Shared::Models::Users::Requests::SaveOnboardingRequest;

namespace
{

void AppendOnce(std::vector<ITutorialService::Step>& steps, ITutorialService::Step step)
{
    if (std::find(steps.begin(), steps.end(), step) == steps.end())
        steps.push_back(step);
}

} // namespace

TutorialService::TutorialService(std::shared_ptr<Shared::IServerUsers> serverUsers,
                                 std::shared_ptr<TutorialModel> tutorialModel)
    : _checkpoints{Step::TutorialComplete, Step::TutorialSubmitLook, Step::DressCodeReminder},
      _serverUsers(std::move(serverUsers)), _tutorialModel(std::move(tutorialModel))
{
}

void TutorialService::SetTutorialData(std::optional<Shared::Models::Users::Responses::TutorialData> data)
{
    _tutorialData = std::move(data);
}

bool TutorialService::Available() const
{
    return !_passedStepsClient.contains(Step::TutorialComplete);
}

ITutorialService::Step TutorialService::OnboardingStep() const
{
    // A completed `TutorialComplete` overrides the last step recorded, which matters after a
    // reload, as that leaves `_onboardingStep` unchanged.
    return Available() ? _onboardingStep : Step::TutorialComplete;
}

Platform::Rx::Observable<ITutorialService::Step> TutorialService::OnStepComplete() const
{
    return _onStepComplete.AsObservable();
}

void TutorialService::CompleteStep(Step step)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Recorded before the notifications, so a subscriber that asks `IsStepCompleted(step)` already
    // gets true.
    _passedStepsClient.insert(step);
    _onboardingStep = step;
    _onStepComplete.OnNext(step);
    // Every handler is started here, up to its first wait; nobody awaits them, so a failure goes
    // to the unobserved-failure handler.
    ::Framework::Core::Extensions::Detail::InvokeHandlers(_onStepCompleteAsync, step).Forget();
}

bool TutorialService::IsStepCompleted(Step step) const
{
    return _passedStepsClient.contains(step);
}

void TutorialService::ReloadTutorialService(std::vector<Step> steps)
{
    _passedStepsClient = std::set<Step>(steps.begin(), steps.end());
    _passedStepsServer.clear();
    for (Step step : steps)
        AppendOnce(_passedStepsServer, step);
}

Platform::Task<> TutorialService::SendCompleteStepToServer(Step step)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    // Steps that are not checkpoints are recorded too, but end with a finished task and no
    // request.
    AppendOnce(_passedStepsServer, step);
    if (!_checkpoints.contains(step))
        return Platform::Task<>::CompletedTask();
    SaveOnboardingRequest request;
    std::vector<Step> checkpoints;
    // The request carries the checkpoints recorded so far, not just this one, so a later save
    // makes up for a failed one: with `TutorialSubmitLook`, `TutorialRewardsShow` and
    // `TutorialComplete` recorded, the first and third are sent.
    for (Step passed : _passedStepsServer)
        if (_checkpoints.contains(passed))
            checkpoints.push_back(passed);
    request.OnboardingSteps = std::move(checkpoints);
    // Not a coroutine: the save's task is the server call's own, so nothing waits on this object.
    try
    {
        return _serverUsers->SaveOnboardingSteps(std::move(request));
    }
    catch (...)
    {
        // Callers thus meet a failure to start the call in the returned task, like a failure of
        // the save itself.
        return Platform::Task<>::FromException(std::current_exception());
    }
}

bool TutorialService::IsShowConceptPanelEnabled() const
{
    return _tutorialModel->RemoteConfig().IsConceptShowPanelEnabled;
}

bool TutorialService::IsTutorialChallengePanelEnabled() const
{
    return _tutorialModel->RemoteConfig().IsTutorialChallengePanelEnabled;
}

} // namespace Drapo::ApplicationLayer::Tutorial
