/*
 * Adds the owner's icon and profile button to the enlarged look's show, entry and hide steps. The
 * button is switched off while showing and comes back on only after the base entry has finished.
 */
#include "Views/ChallengeResult/IncreasedVotingLookWithProfileIconDialog.h"

#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

void IncreasedVotingLookWithProfileIconDialog::ShowInternal(const LookViewModel& model)
{
    // Stays off until Enter switches it on, so a tap during the flight does not open the profile.
    if (auto* tap = button.Get())
        tap->SetInteractable(false);
    if (auto* view = icon.Get())
    {
        view->Init();
        if (model.IsPlayer)
            view->SetPlayerImage();
        else
            view->LoadIcon(model.UserIconId);
    }
    if (auto* portrait = portraitAnimation.Get())
        portrait->ResetTween();
    if (auto* profile = loadProfileButton.Get())
        profile->Setup(model.ProfileId, ApplicationLayer::Analytics::ProfileEnterFrom::challenge_result);
}

Platform::Task<> IncreasedVotingLookWithProfileIconDialog::AnimateInternal()
{
    // Started without waiting, so the icon flies while the base entry runs.
    if (auto* portrait = portraitAnimation.Get())
        portrait->Run().Forget();
    return Enter(Platform::Engine::Ref<IncreasedVotingLookWithProfileIconDialog>(*this),
                 IncreasedVotingLookDialog::AnimateInternal());
}

Platform::Task<> IncreasedVotingLookWithProfileIconDialog::Enter(
    Platform::Engine::Ref<IncreasedVotingLookWithProfileIconDialog> self, Platform::Task<> entry)
{
    co_await entry;
    // The dialog may be destroyed during the wait, so it is held by a Ref and checked before use.
    if (!self)
        co_return;
    if (auto* tap = self->button.Get())
        tap->SetInteractable(true);
}

Platform::Task<> IncreasedVotingLookWithProfileIconDialog::HideInternal()
{
    // The flight back is not awaited; hiding completes with the base dialog's own hide.
    if (auto* portrait = portraitAnimation.Get())
        portrait->Inverse().Forget();
    return IncreasedVotingLookDialog::HideInternal();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
