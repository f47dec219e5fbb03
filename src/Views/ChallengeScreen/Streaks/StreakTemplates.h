#pragma once

#include "Platform/Engine/Template.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/BrokenStreakDialog.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/StreaksFlowDialog.h"
#include "Views/ChallengeScreen/Streaks/StreakPoints.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

// The streak dialogs' templates, made in code.
class StreakTemplates
{
public:
    static constexpr float FadeSeconds = 0.25f;

    // A dimmed backdrop with a panel: the broken streak's title and message and the button that
    // closes it; fades in and out.
    static Platform::Engine::TypedTemplate<Dialogs::BrokenStreakDialog> BrokenDialog();
    // A panel with the streak's number (the previous one beside it), the streak label and the
    // countdown, the row of levels, the current level's reward, the coming rewards in two
    // milestones, the broken streak's message, and the ok and later buttons; every flow step has
    // its animation (the dialog's fade in and out, the others empty) and its objects.
    static Platform::Engine::TypedTemplate<Dialogs::StreaksFlowDialog> FlowDialog();
    // The pooled level points: a numbered badge ("baseStreakPoint"), and one with its reward on a
    // card above it ("streakRewardPoint"); a claimed point shows its check.
    static Platform::Engine::TypedTemplate<StreakPoint> Point();
    static Platform::Engine::TypedTemplate<StreakRewardPoint> RewardPoint();

    static constexpr float PointWidth = 120.0f;
    static constexpr int Milestones = 2;
    static constexpr int MilestoneCards = 3;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
