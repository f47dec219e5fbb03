#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Levels
{

// The level-up dialog as the level-reward transition drives it (the dialog lives above it). A
// failing show is logged and completes; the wait completes at the dialog's next hide, at once
// when it is not showing. Main thread only.
class ILevelDialogs
{
public:
    virtual ~ILevelDialogs() = default;

    virtual Platform::Task<> ShowLevelUpDialog(Api::Rewards::GiftDialogModel model) = 0;
    virtual Platform::Task<> WaitLevelUpDialogClose() = 0;
};

} // namespace Drapo::ApplicationLayer::Levels
