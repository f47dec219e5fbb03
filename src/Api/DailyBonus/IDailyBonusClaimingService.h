#pragma once

#include "Drapo/Shared/Models/Events/ClaimDailyGiftResponse.h"
#include "Drapo/Shared/Models/Events/DrapoEvents.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"
#include "Platform/Tasks/Task.h"

#include <memory>

namespace Drapo::Api::DailyBonus
{

// Claims the daily gift from the server and feeds the reply's gift list to the scheduler and the
// gift list. It does not apply the reply's events: its caller does. Main thread only.
class IDailyBonusClaimingService
{
public:
    virtual ~IDailyBonusClaimingService() = default;

    // The claim's events; null when the claim failed (logged as "Daily bonus claim failed").
    virtual Platform::Task<std::shared_ptr<const Shared::Models::Events::DrapoEvents>> Claim() = 0;
    // The last claim reply; null before the first.
    virtual std::shared_ptr<const Shared::Models::Events::ClaimDailyGiftResponse> CachedResponse() const = 0;
    // Raised after a claim's reply has updated the scheduler and the gift list.
    virtual Platform::Rx::Observable<Platform::Unit> OnClaimComplete() const = 0;
};

} // namespace Drapo::Api::DailyBonus
