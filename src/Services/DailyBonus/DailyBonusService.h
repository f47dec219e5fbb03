#pragma once

#include "Api/DailyBonus/IDailyBonusService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/BehaviorSubject.h"

namespace Drapo::ApplicationLayer::DailyBonus
{

// The latest daily gift list, null until the boot or a claim gives one. Main thread only.
class DailyBonusService final : public Api::DailyBonus::IDailyBonusService
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::DailyBonus::IDailyBonusService>;

    Platform::Rx::Observable<GiftList> DailyGift() const override { return _dailyGift.AsObservable(); }
    void UpdateGiftModel(const Gifts& gifts) override
    {
        _dailyGift.OnNext(gifts.IsNull() ? nullptr : std::make_shared<const std::vector<Shared::Models::Rewards::Responses::GiftResponse>>(gifts.Get()));
    }

private:
    Platform::Rx::BehaviorSubject<GiftList> _dailyGift{nullptr};
};

} // namespace Drapo::ApplicationLayer::DailyBonus
