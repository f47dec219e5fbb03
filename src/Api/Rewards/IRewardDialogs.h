#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Api/Rewards/StreaksDialogModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/UserStreakModel.h"
#include "Platform/Tasks/Task.h"

#include <optional>

namespace Drapo::Api::Rewards
{

// The gift and streak dialogs and the local streak, as the transitions drive them (the dialogs
// live above them). A failing show is logged and completes; a wait for a close completes at the
// dialog's next hide, at once when it is not showing. Main thread only.
class IRewardDialogs
{
public:
    virtual ~IRewardDialogs() = default;

    // Completes once the gift dialog has shown `model`.
    virtual Platform::Task<> ShowGiftDialog(GiftDialogModel model) = 0;
    virtual Platform::Task<> WaitGiftDialogClose() = 0;
    // Completes when the player has collected the gifts the gift dialog shows.
    virtual Platform::Task<> WaitForCollect() = 0;
    virtual Platform::Task<> ShowStreaksDialog(StreaksDialogModel model) = 0;
    virtual Platform::Task<> WaitStreaksDialogClose() = 0;
    // Keeps the player's streak as a submission's reply gave it (none leaves it as it is).
    virtual void UpdateLocalUserStreak(std::optional<Shared::Models::Rewards::Responses::UserStreakModel> streak) = 0;
};

} // namespace Drapo::Api::Rewards
