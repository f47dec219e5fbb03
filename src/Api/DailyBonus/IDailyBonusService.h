#pragma once

#include "Drapo/Shared/Models/Rewards/Responses/GiftResponse.h"
#include "Platform/Core/Nullable.h"
#include "Platform/Rx/Observable.h"

#include <memory>
#include <vector>

namespace Drapo::Api::DailyBonus
{

// The daily gift list as the daily bonus's screens observe it. Main thread only.
class IDailyBonusService
{
public:
    using Gifts = Platform::Nullable<std::vector<Shared::Models::Rewards::Responses::GiftResponse>>;
    // A list as its observers get it: null for a null list.
    using GiftList = std::shared_ptr<const std::vector<Shared::Models::Rewards::Responses::GiftResponse>>;

    virtual ~IDailyBonusService() = default;

    // The latest list: null until the first update, given at once to a new observer.
    virtual Platform::Rx::Observable<GiftList> DailyGift() const = 0;
    // Pushes the list to the observers; every call notifies, also with the same list.
    virtual void UpdateGiftModel(const Gifts& gifts) = 0;
};

} // namespace Drapo::Api::DailyBonus
