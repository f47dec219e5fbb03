#pragma once

#include "Api/Rewards/IRepairStreakService.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"
#include "Views/Common/Localization/Localizer.h"
#include "Views/Common/Tweeners/TweenSequence.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// One group of the coming streak rewards: how many levels ahead it lies and its rewards on cards.
struct MilestoneReward
{
    static constexpr const char* FormatKey = "DialogPopups/Streak_MilestoneFormat";

    Platform::Engine::Ref<Platform::Engine::Label> label;
    Platform::Engine::Ref<::Drapo::Common::Installers::Localization::Localizer> localizer;
    std::vector<Platform::Engine::Ref<Bank::RewardCard::BaseRewardCard>> milestoneRewards;

    // The label shows only with `AvailableIn`; as many cards as the group has rewards show.
    void SetReward(const Api::Rewards::StreakFutureRewardModel& group) const;
};

// The coming streak rewards, one milestone per group; milestones beyond the groups keep what
// they showed.
class FutureStreakView : public Platform::Engine::Behaviour
{
public:
    std::vector<MilestoneReward> milestones;
    Common::Tweeners::TweenSequence showNumbersAnimation;

    void SetMilestones(const std::vector<Api::Rewards::StreakFutureRewardModel>& groups);
    void ResetAnimation();
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
