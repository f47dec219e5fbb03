#pragma once

#include "Platform/Tasks/Task.h"

namespace Drapo::ApplicationLayer::Authorization
{

// What follows a finished account deletion: the device forgets the deleted player's cached data
// and the game restarts, so that the next boot signs in with a new account. Main thread only.
class IDeleteAccountService
{
public:
    virtual ~IDeleteAccountService() = default;

    // Starts the clean-up (its failure is logged, never raised), then awaits the reboot.
    virtual Platform::Task<> ReloadGame() = 0;
};

} // namespace Drapo::ApplicationLayer::Authorization
