#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Levels
{

// The bulk level-up dialog (the level rewards of several levels at once), reached from services.
// The dialog's own module binds it to the dialog system. Main thread only.
class IBulkLevelupDialogs
{
public:
    virtual ~IBulkLevelupDialogs() = default;

    // Gets the dialog (waiting until it is loaded) and shows it; completes when its show has run.
    virtual Platform::Task<> ShowBulkLevelup() = 0;
    virtual bool IsBulkLevelupShown() const = 0;
    // Completes when the dialog has closed, at once when it is not shown.
    virtual Platform::Task<> WaitForBulkLevelupClosed() = 0;
};

} // namespace Drapo::ApplicationLayer::Levels
