#pragma once

#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Views/Common/Tweeners/TransformTweener.h"
#include "Views/Common/Views/IncreasedVotingLookDialog.h"
#include "Views/Profile/ProfileViews.h"

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// An enlarged look of a known owner: besides the card, the owner's profile icon (the player's own
// image for the player's look), which flies in with the card, and its button, which opens the
// owner's profile once the card has entered. Main thread only.
class IncreasedVotingLookWithProfileIconDialog : public Common::Views::IncreasedVotingLookDialog
{
public:
    Platform::Engine::Ref<Profile::ProfileIconView> icon;
    Platform::Engine::Ref<Profile::LoadProfileButton> loadProfileButton;
    Platform::Engine::Ref<Platform::Engine::Button> button;
    Platform::Engine::Ref<Common::Tweeners::TransformTweener> portraitAnimation;

protected:
    void ShowInternal(const LookViewModel& model) override;
    Platform::Task<> AnimateInternal() override;
    Platform::Task<> HideInternal() override;

private:
    static Platform::Task<> Enter(Platform::Engine::Ref<IncreasedVotingLookWithProfileIconDialog> self,
                                  Platform::Task<> entry);
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
