#pragma once

#include "Platform/Tasks/Task.h"
#include "Services/ChallengeScreen/ChallengeReward/ChallengeRewardDialogModel.h"

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// A dialog that opens a finished challenge's results before the ranking. Main thread only.
class IChallengeResultDialog
{
public:
    virtual ~IChallengeResultDialog() = default;

    // Fills the dialog and plays its opening; completes when the opening's background and rating
    // have played (the gifts may still be coming in).
    virtual Platform::Task<> Show(ApplicationLayer::ChallengeScreen::ChallengeReward::ChallengeRewardDialogModel model) = 0;
    // Completes when the dialog starts to hide.
    virtual Platform::Task<> WaitForClosed() = 0;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
