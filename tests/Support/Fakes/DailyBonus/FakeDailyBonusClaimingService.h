#pragma once

#include "Api/DailyBonus/IDailyBonusClaimingService.h"
#include "Platform/Rx/Subject.h"

#include <functional>

namespace Support::Fakes
{

// The daily gift's claim: answers `events` (null: a failed claim) after running `onClaim` when
// set; `cached` is what `CachedResponse` answers. `RaiseClaimComplete` raises `OnClaimComplete`,
// which a claim with events also raises. Claims are counted.
class FakeDailyBonusClaimingService : public Drapo::Api::DailyBonus::IDailyBonusClaimingService
{
public:
    using Events = std::shared_ptr<const Drapo::Shared::Models::Events::DrapoEvents>;

    Platform::Task<Events> Claim() override
    {
        ++claims;
        if (onClaim)
            onClaim();
        if (events)
            RaiseClaimComplete();
        return Platform::Task<Events>::FromResult(events);
    }
    std::shared_ptr<const Drapo::Shared::Models::Events::ClaimDailyGiftResponse> CachedResponse() const override
    {
        return cached;
    }
    Platform::Rx::Observable<Platform::Unit> OnClaimComplete() const override { return claimComplete.AsObservable(); }

    void RaiseClaimComplete() { claimComplete.OnNext(Platform::Unit{}); }

    Events events;
    std::shared_ptr<const Drapo::Shared::Models::Events::ClaimDailyGiftResponse> cached;
    std::function<void()> onClaim;
    Platform::Rx::Subject<Platform::Unit> claimComplete;
    int claims = 0;
};

} // namespace Support::Fakes
