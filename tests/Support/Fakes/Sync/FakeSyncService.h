#pragma once

#include "Api/Sync/ISyncService.h"
#include "Support/Fakes/CallLog.h"

#include <memory>
#include <vector>

namespace Support::Fakes
{

// The sync command: every batch of events handed over is kept in `synced` (null ones too) and
// logged as "Sync(set)" or "Sync(null)"; nothing is applied.
class FakeSyncService : public Drapo::ApplicationLayer::Sync::ISyncService
{
public:
    void Sync(std::shared_ptr<const Drapo::Shared::Models::Events::DrapoEvents> events) override
    {
        calls.Record("Sync", events);
        synced.push_back(std::move(events));
    }

    std::vector<std::shared_ptr<const Drapo::Shared::Models::Events::DrapoEvents>> synced;
    CallLog calls;
};

} // namespace Support::Fakes
