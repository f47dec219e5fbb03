/*
 * Pairs the reward groups with the milestones by index, stopping at the shorter list, and then
 * reverts the numbers animation. Each milestone hides its label and cards before filling them, so
 * nothing from an earlier group stays visible.
 */
#include "Views/ChallengeScreen/Streaks/FutureStreakView.h"

#include "Platform/Engine/GameObject.h"

#include <string>

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

void MilestoneReward::SetReward(const Api::Rewards::StreakFutureRewardModel& group) const
{
    auto* text = localizer.Get();
    if (text)
        text->GetGameObject().SetActive(false);
    for (const auto& card : milestoneRewards)
        if (auto* shown = card.Get())
            shown->GetGameObject().SetActive(false);
    if (text)
    {
        text->UpdateKey(FormatKey);
        // Parameters are set after the key because they fill the format it selects. The finished
        // text is then written to the label.
        if (group.AvailableIn)
        {
            text->UpdateParams(std::vector<std::string>{std::to_string(*group.AvailableIn)});
            if (auto* written = label.Get())
                written->SetText(text->Text());
        }
        text->GetGameObject().SetActive(group.AvailableIn.has_value());
    }
    // With three cards and two rewards the third card stays hidden; with two cards and three
    // rewards the third reward is not shown.
    for (size_t i = 0; i < milestoneRewards.size() && i < group.Rewards.size(); ++i)
        if (auto* card = milestoneRewards[i].Get())
        {
            card->GetGameObject().SetActive(true);
            card->Show(group.Rewards[i]);
        }
}

void FutureStreakView::SetMilestones(const std::vector<Api::Rewards::StreakFutureRewardModel>& groups)
{
    for (size_t i = 0; i < milestones.size() && i < groups.size(); ++i)
        milestones[i].SetReward(groups[i]);
    showNumbersAnimation.Revert();
}

void FutureStreakView::ResetAnimation()
{
    showNumbersAnimation.Revert();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
