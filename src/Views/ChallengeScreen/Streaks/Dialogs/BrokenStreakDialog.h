#pragma once

#include "Framework/Dialogs/BaseNoTargetDialog.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Views/Common/Tweeners/TweenGroup.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
{

// The notice that the player's streak has broken. Its elements catch no taps while it appears
// or disappears (the blocker is on); how the player closes it is the template's (its close
// control calls `Hide`). Missing fields are skipped. Main thread only.
class BrokenStreakDialog : public Framework::Dialogs::BaseNoTargetDialog
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> blocker;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showAnimation;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideAnimation;

    Platform::Task<> Show() override;
    // Starts the disappearance and returns at once; the dialog closes when it has played.
    void Hide() override;

private:
    void SetBlocker(bool active);
    static Platform::Task<> PlayShow(Platform::Engine::Ref<BrokenStreakDialog> self);
    static Platform::Task<> PlayHide(Platform::Engine::Ref<BrokenStreakDialog> self);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks::Dialogs
