/*
 * Marks the rewards step completed through the tutorial service, asking first because
 * `TutorialService::CompleteStep` notifies its subscribers even for a step already recorded.
 */
#include "Services/Tutorial/OnTutorialRewardCommand.h"

#include <utility>

namespace Drapo::ApplicationLayer::Tutorial
{

OnTutorialRewardCommand::OnTutorialRewardCommand(std::shared_ptr<ITutorialService> tutorialService)
    : _tutorialService(std::move(tutorialService))
{
}

void OnTutorialRewardCommand::ExecuteInternal()
{
    constexpr auto step = ITutorialService::Step::TutorialRewardsShow;
    if (!_tutorialService->IsStepCompleted(step))
        _tutorialService->CompleteStep(step);
}

} // namespace Drapo::ApplicationLayer::Tutorial
