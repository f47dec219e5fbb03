#pragma once

#include "Api/Rewards/IRepairStreakService.h"
#include "Api/Rewards/StreaksDialogModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/Streaks/StreakFlow.h"

#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::Streaks
{

// What the streak flow presenter drives of its dialog. Main thread only.
class IStreaksFlowDialogView
{
public:
    virtual ~IStreaksFlowDialogView() = default;

    // Raised each time the dialog is shown with a model.
    virtual Platform::Rx::Observable<Api::Rewards::StreaksDialogModel> ModelUpdated() const = 0;
    // Plays the steps in order; the answer of the last one. Cancelled with the token.
    virtual Platform::Task<StreakDialogInput> RunPart(std::vector<StreakFlowSteps> steps,
                                                      Platform::CancellationToken token) = 0;
    virtual void UpdateStreakLevel(int level) = 0;
    virtual void SetFutureRewards(const std::vector<Api::Rewards::StreakFutureRewardModel>& groups) = 0;
    virtual void UpdateChallengesLabel(const std::string& text) = 0;
    // Counts down over `time` (on the server clock); completes when the time is up.
    virtual Platform::Task<> RunTimer(Platform::TimeSpan time, Platform::CancellationToken token) = 0;
    virtual void Hide() = 0;
    // Shows the current level's reward; nothing for a null reward or when `isReward` is false.
    virtual void UpdateStreakReward(std::shared_ptr<const Shared::Models::Rewards::Responses::RewardModel> reward,
                                    bool isReward, bool claim) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Streaks
