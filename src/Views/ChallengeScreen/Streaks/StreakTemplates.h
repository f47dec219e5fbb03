#pragma once

#include "Platform/Engine/Template.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/BrokenStreakDialog.h"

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
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
