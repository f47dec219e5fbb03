/*
 * Asks for the broken-streak dialog on the change from alive to timed out, by comparing the state
 * stored at the last run with the streak's current one.
 */
#include "Views/ChallengeScreen/Streaks/StreakWarningCommand.h"

#include "Api/FeatureFlag/IFeatureFlagService.h"
#include "Api/Rewards/IStreaksService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Views/ChallengeScreen/Streaks/Dialogs/BrokenStreakDialog.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
{

void StreakWarningCommand::Run(std::shared_ptr<Api::Rewards::IStreaksService> streaks,
                               std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialogs,
                               std::shared_ptr<Api::FeatureFlag::IFeatureFlagService> featureFlags)
{
    if (!streaks)
        return;
    // Without a flag service, repair counts as off.
    const bool repair = featureFlags && featureFlags->IsEnabledStreakRepair();
    if (!streaks->CachedBrokenStatus() && streaks->CurrentStreakTimedOut() && !repair && dialogs)
        dialogs->Show<Dialogs::BrokenStreakDialog>().Forget();
    // Stored after the test, which needs the previous state; it is stored with repair on too, so
    // that break isn't announced later.
    streaks->CacheBrokenStatus();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::Streaks
