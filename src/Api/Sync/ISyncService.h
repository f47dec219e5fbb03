#pragma once

#include "Drapo/Shared/Models/Events/DrapoEvents.h"

#include <memory>

namespace Drapo::ApplicationLayer::Sync
{

// Applies the changes a server operation made to the player (balances, closet value, owned
// items, levels, worn marks) for code that does not run a command chain. The work is done inside
// the call. Main thread only.
class ISyncService
{
public:
    virtual ~ISyncService() = default;

    // Null changes nothing.
    virtual void Sync(std::shared_ptr<const Shared::Models::Events::DrapoEvents> events) = 0;
};

} // namespace Drapo::ApplicationLayer::Sync
